// How the pop-up opens its pages. What the user does in them is in BGXPopupActions.cpp.

#include "guarantee/popup/BGXPopupWindow.h"

#include "guarantee/state/StoredValues.h"
#include "runtime/resources/LocalizedResources.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"
#include "runtime/text/UrlHelpers.h"
#include "sdk/UIExtension.h"
#include "support/ScopeExit.h"

namespace vo {
namespace {

struct Notification {
  const wchar_t* state;
  const wchar_t* timeoutValue;
  uint32_t defaultTimeoutMs;
};

constexpr Notification kEnableSuccess{L"State_EnableSuccess", L"BGXSuccessTimeout", 3000};
constexpr Notification kEligibleSite{L"State_EligibleDetected", L"BGXEligibleTimeout", 5000};

const Notification* NotificationOf(BGXNotificationKind kind) noexcept {
  switch (kind) {
    case kBGXNotifyEnableSuccess: return &kEnableSuccess;
    case kBGXNotifyEligibleSite: return &kEligibleSite;
  }
  return nullptr;
}

// 0 for a notification that is not to be shown, as when its value cannot be read.
uint32_t TimeoutOf(const Notification& notification, const CSettingsKey& configuration) noexcept {
  uint32_t timeout = 0;
  const bool missing = !configuration || configuration.GetDword(notification.timeoutValue,
                                                                timeout) == kSettingsValueMissing;
  return missing ? notification.defaultTimeoutMs : timeout;
}

const wchar_t* UrlOf(BGXPageKind kind) noexcept {
  switch (kind) {
    case kBGXPageSafeSearchOffer: return L"res://BGXSAFESEARCHOFFERPAGE.HTML";
    case kBGXPageOffer: return L"res://BGXOFFERPAGE.HTML";
    case kBGXPageTile: return L"res://BGXTILEPOPUP.HTML";
    default: return nullptr;
  }
}

const wchar_t* TileStateOf(BGXSiteRating rating) noexcept {
  switch (rating) {
    case kBGXSiteNotEligible: return L"bgxNotEligible";
    case kBGXSiteAnywhere: return L"bgxAnywhere";
    case kBGXSiteFull: return L"bgxFull";
  }
  return nullptr;
}

}  // namespace

void CBGXPopupWindow::Uninitialize() noexcept {
  m_uninitialized = true;
  Close(/*onlyIfOpen=*/false, /*restoreFocus=*/true);
}

void CBGXPopupWindow::Withdraw() noexcept {
  m_openedAutomatically = false;
  Close(/*onlyIfOpen=*/false, /*restoreFocus=*/false);
}

HRESULT CBGXPopupWindow::ShowOfferPage(BGXPageKind kind, bool eligible, bool automatic) {
  RETURN_IF_FAILED(ShowPage(kind, PlaceOfferPage(m_window), automatic));
  RETURN_IF_FAILED(eligible ? SetPageState("ContentEligible", L"Eligible")
                            : SetPageState("ContentNotEligible", L"NotEligible"));
  if (!automatic) RETURN_IF_FAILED(HideReminderLinks(kind));

  if (kind == kBGXPageSafeSearchOffer) {
    CBGXHelper helper;
    if (IsFeatureEnabled()) helper.SendStat(kPingSafeSearchShownWhileEnabled);
    helper.SendStat(automatic ? kPingSafeSearchShownAutomatically : kPingSafeSearchShownOnClick);
  }
  return S_OK;
}

HRESULT CBGXPopupWindow::ShowTilePopup() {
  const HRESULT shown = ShowPage(kBGXPageTile, PlaceTile(m_window), /*automatic=*/false);
  // Also when the new tile did not open: a tile that is still open then shows the current rating.
  const wchar_t* state = TileStateOf(m_stateMgr->GetSiteRating());
  const HRESULT written = state ? SetPageState("bgxPopupTile", state) : S_OK;
  return FAILED(shown) ? shown : written;
}

HRESULT CBGXPopupWindow::ShowNotification(BGXNotificationKind kind) {
  ComPtr<IUIExtensionSrvc> service;
  RETURN_IF_FAILED(RequireExtensionService(service));
  const bool aboutSite = kind == kBGXNotifyEligibleSite;
  RETURN_HR_IF(E_FAIL, aboutSite && !NoOtherProductWindowOpen());
  PagePlacement placement;
  RETURN_IF_FAILED(PlaceNotification(m_window, placement));
  ComPtr<IQkSettingsObject> settings;
  RETURN_HR_IF(E_FAIL, FAILED(CreateConfiguration(settings)));
  if (aboutSite) {
    const std::wstring domain = GetCurrentSiteDomain();
    if (IsSiteExcluded(domain) || MarkDomainNotified(domain)) return S_OK;
  }

  CSettingsKey configuration;
  OpenConfigurationKey(*settings, kGuaranteeConfigurationKey, configuration);
  const Notification* notification = NotificationOf(kind);
  const uint32_t timeout = notification ? TimeoutOf(*notification, configuration) : 0;
  if (kind == kBGXNotifyEnableSuccess && configuration) m_bgxHelper.SendStat(kPingEnableSuccess);
  RETURN_HR_IF(E_FAIL, timeout == 0);

  m_notificationState = notification->state;
  const ScopeExit loaded{[this] { m_notificationState = nullptr; }};
  RETURN_IF_FAILED(CreatePage(*service, L"res://ENABLEMENTSUCCESS.HTML", placement));
  // A page that does not load closes, and its time-out could still be set as if it showed.
  RETURN_IF_FAILED(LoadDocument());
  RETURN_HR(SetAutoCloseTimeout(timeout));
}

HRESULT CBGXPopupWindow::OnDocumentComplete(IOrvHTMLDocument*) noexcept {
  if (m_pageKind == kBGXPageOffer) {
    m_bgxHelper.SendStat(m_openedAutomatically ? kPingOfferShownAutomatically
                                               : kPingOfferShownOnClick);
  }
  RETURN_HR_IF(E_FAIL,
               m_notificationState && FAILED(SetPageState("BGX_MessageArea", m_notificationState)));
  return S_OK;
}

HRESULT CBGXPopupWindow::RequireExtensionService(ComPtr<IUIExtensionSrvc>& service) const noexcept {
  RETURN_HR_IF(E_FAIL, m_uninitialized);
  RETURN_HR(RequireWindowService(service, m_window.host.Get(), m_window.id));
}

HRESULT CBGXPopupWindow::CreatePage(IUIExtensionSrvc& service, const wchar_t* url,
                                    const PagePlacement& placement) noexcept {
  return Create({.module = GetLocalizedResourceModule(),
                 .service = &service,
                 .browser = m_window.browser.Get(),
                 .anchor = placement.anchor,
                 .url = url,
                 .kind = placement.kind,
                 .alignment = placement.alignment,
                 .offsetY = placement.offsetY,
                 .offsetX = placement.offsetX});
}

HRESULT CBGXPopupWindow::ShowPage(BGXPageKind kind, const PagePlacement& placement,
                                  bool automatic) noexcept {
  ComPtr<IUIExtensionSrvc> service;
  RETURN_HR_IF(E_FAIL, FAILED(RequireExtensionService(service)));
  RETURN_HR_IF(E_FAIL, (automatic || m_openedAutomatically) && !NoOtherProductWindowOpen());
  if (automatic) m_openedAutomatically = true;
  RETURN_IF_FAILED(CreatePage(*service, UrlOf(kind), placement));
  // Only once it exists: a later notification counts the offer page as shown by its kind.
  m_pageKind = kind;
  return LoadDocument();
}

// A user who asked for the page need not be asked when to see it again.
HRESULT CBGXPopupWindow::HideReminderLinks(BGXPageKind kind) const noexcept {
  const bool safeSearch = kind == kBGXPageSafeSearchOffer;
  RETURN_IF_FAILED(
      FindElement(safeSearch ? "SSOfferDontAsk" : "BGXOfferDontAskMeAgain").SetVisible(false));
  return FindElement(safeSearch ? "SSOfferRemindMe" : "BGXRemindMeLater").SetVisible(false);
}

HRESULT CBGXPopupWindow::SetPageState(const char* elementId, const wchar_t* state) const noexcept {
  return FindElement(elementId).SetAttribute("state", state);
}

std::wstring CBGXPopupWindow::GetCurrentSiteDomain() const {
  std::wstring domain;
  TRACE_IF_FAILED(GetRegistrableDomain(m_window.CurrentUrl(), domain));
  return domain;
}

bool CBGXPopupWindow::MarkDomainNotified(const std::wstring& domain) {
  return !domain.empty() && !m_notifiedDomains.insert(domain).second;
}

}  // namespace vo
