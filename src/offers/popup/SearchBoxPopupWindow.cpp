#include "offers/popup/SearchBoxPopupWindow.h"

#include "htmlui/popup/PointedPlacement.h"
#include "offers/pacing/OfferSwitches.h"
#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kDocumentUrl[] = L"res://kvrPopupSafeSearchOffer.html";
constexpr int kAnchorInflation = 2;
constexpr LONG kArrowMargin = 6;

constexpr StateId kApplyAnswers = 0;
constexpr uint32_t kApplyDelayMs = 300;

}  // namespace

HRESULT CSearchBoxPopupWindow::SetInstanceCallback(IUIExtensionClient* instance) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !instance);
  m_instance = instance;
  return S_OK;
}

HRESULT CSearchBoxPopupWindow::Show(HMODULE module, IUIExtensionSrvc* service,
                                    IBrowserWindow* browser, RECT anchor, OfferFlags offers,
                                    bool inflateAnchor) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !module || !service || !browser);
  RETURN_HR_IF(E_FAIL, offers == 0);
  m_offers = offers;
  m_owner = OwnerWindowOf(browser);
  m_anchor = anchor;
  if (inflateAnchor) InflateRect(&m_anchor, kAnchorInflation, kAnchorInflation);

  if (m_host) TRACE_IF_FAILED(Subscribe(m_windowId, m_host.Get()));
  return Create({.module = module,
                 .service = service,
                 .browser = browser,
                 .anchor = m_anchor,
                 .url = kDocumentUrl,
                 .kind = kPopupKindNotification,
                 .alignment = kPopupAlignCenter});
}

void CSearchBoxPopupWindow::Uninitialize() noexcept {
  // Closing sets the timer, so it comes first.
  Close(/*onlyIfOpen=*/false, /*restoreFocus=*/false);
  StopTimer();
  Unsubscribe();
  m_instance.Reset();
}

HRESULT CSearchBoxPopupWindow::OnDocumentComplete(IOrvHTMLDocument* document) noexcept {
  RETURN_HR_IF(E_FAIL, !PopupWindow() || !Browser() || !document);
  RETURN_IF_FAILED(Browser()->GetBrowserType(&m_browserType));
  RETURN_HR_IF(E_FAIL, m_browserType != kBrowserTypeIE && m_browserType != kBrowserTypeChrome);
  m_answers.emplace(*Browser(), m_browserType, m_offers);

  if (!COfferSwitches{}.IsSearchOfferPopup2Of2Enabled()) {
    const CElement pageNumber = FindElement("pageNumber");
    // A lookup that fails has been traced already; an element that is not there is traced here.
    if (pageNumber.LookupResult() == S_FALSE) TraceWarning(L"The offer has no page number");
    pageNumber.SetFlag("flag", false);
  }
  const wchar_t* page = FirstOfferPage(m_offers, m_browserType);
  return page ? ShowOfferPage(page) : S_OK;
}

HRESULT CSearchBoxPopupWindow::OnAdjustRect(int* x, int* y, int* cx, int* cy) noexcept {
  RETURN_HR_IF(E_FAIL, !Browser() || !m_owner);
  const CElement body = FindElement("body");
  RETURN_HR_IF(E_FAIL, !body);

  RECT workArea{};
  const POINT below{(m_anchor.left + m_anchor.right) / 2, *y};
  RETURN_IF_FAILED(PopupWindow()->GetMonitorWorkArea(below, &workArea));
  const PointedPlacement placement =
      PlacePointedPopup({*x, *y}, {*cx, *cy}, m_anchor, workArea, kArrowMargin);
  *x = placement.origin.x;
  *y = placement.origin.y;
  return Guarded(E_OUTOFMEMORY, [&] {
    ShowArrow(body, placement);
    return S_OK;
  });
}

HRESULT CSearchBoxPopupWindow::OnBehaviorEvent(orvhtml::IElement*, orvhtml::IElement* source,
                                               const wchar_t* sourceId, int code, IOrvBase*,
                                               bool*) noexcept {
  if (m_answers) m_answers->BeginEvent();
  RETURN_HR_IF(E_FAIL, !source || !m_instance || !m_answers);
  const std::optional<OfferAction> action = ActionOf(ViewOf(sourceId), code == kButtonClick);
  if (!action) return S_OK;

  // The window may be closed while the browser is being asked for a change.
  const ComPtr<IPopupClient> keepAlive{this};
  const HRESULT result = Guarded(E_OUTOFMEMORY, [&] { return m_answers->Take(*action); });

  // After a failure the user may try again, unless the home page may have been changed already.
  if (FAILED(result) && action != OfferAction::kAcceptHomePage) return result;
  if (const wchar_t* page = OfferPageAfter(*action, m_offers, m_browserType)) {
    RETURN_IF_FAILED(ShowOfferPage(page));
    RETURN_HR(Relayout());
  }
  Close(/*onlyIfOpen=*/true, /*restoreFocus=*/true);
  return result;
}

HRESULT CSearchBoxPopupWindow::OnBeforeDismiss(bool) noexcept {
  if (m_answers) m_answers->OnDismissed();
  StopTimer();
  TimerHandle timer = 0;
  if (IsSubscribed()) TRACE_IF_FAILED(SetTimer(kApplyAnswers, kApplyDelayMs, &timer));
  m_timer = timer;
  return S_OK;
}

HRESULT CSearchBoxPopupWindow::OnStateChanged(StateId, StateData) noexcept {
  // Internet Explorer asks the user in a dialog, during which the window can be closed.
  const ComPtr<IPopupClient> keepAlive{this};
  if (m_answers) Guarded([&] { m_answers->ApplyAccepted(); });
  return S_OK;
}

HRESULT CSearchBoxPopupWindow::ShowOfferPage(const wchar_t* page) noexcept {
  const HRESULT result = FindElement("PopupArea").SetAttribute("page", page);
  RETURN_HR(result == S_FALSE ? E_FAIL : result);
}

void CSearchBoxPopupWindow::StopTimer() noexcept {
  if (const TimerHandle timer = m_timer.exchange(0)) TRACE_IF_FAILED(KillTimer(timer));
}

}  // namespace vo
