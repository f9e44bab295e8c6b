#pragma once

#include "guarantee/BGXTypes.h"
#include "runtime/host/StateDisplay.h"
#include "sdk/host/Toolbar.h"

namespace vo {

inline constexpr wchar_t kGuaranteeButtonId[] = L"voTB_BGX";

// The look of the toolbar's button for one site rating.
class CBGXState {
 public:
  explicit CBGXState(BGXSiteRating rating);

  // Fails while the button's document is not loaded.
  HRESULT ApplyToToolbar(IToolbarDocument& toolbar) const noexcept;

 private:
  StateDisplay m_display;
};

}  // namespace vo
