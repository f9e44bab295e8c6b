#include "guarantee/state/BGXState.h"

#include "runtime/Failure.h"
#include "runtime/host/ToolbarElements.h"
#include "support/ComPtr.h"

namespace vo {
namespace {

constexpr UINT kStatusTextId = 5554;
constexpr UINT kTooltipId = 6020;

}  // namespace

CBGXState::CBGXState(BGXSiteRating rating)
    : m_display{LoadStateDisplay({std::to_wstring(static_cast<uint32_t>(rating)), kStatusTextId,
                                  kTooltipId, L"Toolbar_trusted"},
                                 L"res://BGXTilePopup.html")} {}

HRESULT CBGXState::ApplyToToolbar(IToolbarDocument& toolbar) const noexcept {
  const auto button = FindToolbarElement(&toolbar, kGuaranteeButtonId);
  if (!button) {
    // A failure, so that the rating counts as not shown and is written once the button is there.
    TraceInfo(L"The toolbar has no {} yet", kGuaranteeButtonId);
    return E_FAIL;
  }
  // Not refreshed after a failed write, which leaves the rating to be written again.
  RETURN_IF_FAILED(button->SetAttribute(L"bgxRating", m_display.statusClass.c_str()));
  RETURN_HR(button->Refresh());
}

}  // namespace vo
