#pragma once

#include "controller/toolbar/ToolbarContext.h"
#include "offers/popup/SearchBoxPopupWindow.h"

namespace vo {

// Opens the offer pop-up below the toolbar's logo, and owns it until the next one.
class CSearchOfferOpener {
 public:
  // A browser other than Chrome that has no window to own the pop-up is shown nothing, with S_OK.
  HRESULT ShowSearchOffer(const ToolbarContext& context, bool inflateAnchor,
                          IUIExtensionClient* instance, OfferFlags offers);

  void Uninitialize() noexcept;

 private:
  ComPtr<CSearchBoxPopupWindow> m_popup;
};

}  // namespace vo
