#include "offers/portal/PortalButtons.h"

#include "support/Text.h"

namespace vo {
namespace {

constexpr PortalButton kPortalPageButtons[] = {
    {kPortalEnableSafeSearchNext, L"enable-safe-search-next"},
    {kPortalEnableHomePageOk, L"enable-home-page-ok"},
    {kPortalKeyvaneInstall, L"key-vane-install"},
    {kPortalHomePageOptions, L"hp-int-opts-button"},
    {kPortalSearchOptions, L"ds-int-opts-button"},
    {kPortalHomePageInstall, L"home-page-install"},
    {kPortalSearchInstall, L"def-search-install"},
    {kPortalAddAllExtensions, L"add-all-extensions-ie"},
};

constexpr PortalButton kFinishPageButtons[] = {
    {kPortalOk, L"ok"},
    {kPortalCancel, L"cancel"},
    {kPortalKeyvaneFinish, L"key-vane-finish"},
};

}  // namespace

PortalButtons ButtonsOf(PortalPageType page) noexcept {
  if (page == PortalPageType::kPortal) return kPortalPageButtons;
  return kFinishPageButtons;
}

std::optional<PortalCommand> FindCommand(PortalButtons buttons, std::wstring_view id) noexcept {
  for (const PortalButton& button : buttons) {
    if (EqualsNoCase(button.id, id)) return button.command;
  }
  return std::nullopt;
}

}  // namespace vo
