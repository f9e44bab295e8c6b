#include "controller/offers/SearchOfferOpener.h"

#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/host/ToolbarElements.h"
#include "runtime/resources/LocalizedResources.h"

namespace vo {
namespace {

// The anchor takes in this much of the toolbar beside the logo.
constexpr LONG kAnchorExtraWidth = 300;

HRESULT GetAnchor(IToolbarDocument* document, RECT& anchor) noexcept {
  const std::optional<RECT> logo = ToolbarElementRect(document, L"voDefaultLogo");
  RETURN_HR_IF(E_FAIL, !logo);
  anchor = *logo;
  anchor.right += kAnchorExtraWidth;
  RETURN_HR_IF(E_FAIL, IsRectEmpty(&anchor));
  return S_OK;
}

}  // namespace

HRESULT CSearchOfferOpener::ShowSearchOffer(const ToolbarContext& context, bool inflateAnchor,
                                            IUIExtensionClient* instance, OfferFlags offers) {
  RETURN_HR_IF(E_FAIL, !context.browser);
  RETURN_HR_IF(E_INVALIDARG, !instance);
  BrowserType type = kBrowserTypeUnknown;
  TRACE_IF_FAILED(context.browser->GetBrowserType(&type));
  if (type != kBrowserTypeChrome && !OwnerWindowOf(context.browser.Get())) {
    TraceInfo(L"Window {} has nothing to own an offer", context.windowId);
    return S_OK;
  }

  Uninitialize();
  RECT anchor{};
  RETURN_IF_FAILED(GetAnchor(context.document.Get(), anchor));
  const auto popup = MakeObject<CSearchBoxPopupWindow>(context.windowId, context.host.Get());
  m_popup = popup;
  RETURN_IF_FAILED(popup->SetInstanceCallback(instance));
  RETURN_HR_IF(E_FAIL, FAILED(popup->Show(GetLocalizedResourceModule(), context.extension.Get(),
                                          context.browser.Get(), anchor, offers, inflateAnchor)));
  RETURN_HR(popup->LoadDocument());
}

void CSearchOfferOpener::Uninitialize() noexcept {
  if (const ComPtr<CSearchBoxPopupWindow> popup = std::move(m_popup)) popup->Uninitialize();
}

}  // namespace vo
