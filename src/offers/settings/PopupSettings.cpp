#include "offers/settings/PopupSettings.h"

#include "browsers/settings/BrowserSettingsHelper.h"
#include "offers/StoredValues.h"
#include "offers/pacing/OfferRecords.h"
#include "runtime/Failure.h"
#include "runtime/channels/ProductUi.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/product/Country.h"
#include "runtime/resources/LocalizedResources.h"
#include "runtime/settings/KeyvaneOnOffSetting.h"
#include "runtime/settings/SettingsKeys.h"
#include "support/DataCollections.h"
#include "support/Text.h"

namespace vo {
namespace {

enum class SettingsString : UINT { kSearchSettingsUrl = 5520 };

constexpr char kSafeSearchSwitch[] = "SafeSearchOnOffImg";
constexpr char kSafeShareSwitch[] = "SafeShareOnOffImg";

constexpr HRESULT kNoInstallOptions = __HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);

// Of the main window's page of browser settings.
constexpr uint32_t kPasswordManagerSection = 22;

void StoreSearchBoxBornDate(BrowserType browser, bool on) noexcept {
  CBrowserSettingsHelper settings;
  TRACE_IF_FAILED(on ? settings.SetSearchBoxBornDateToday(browser, /*overwrite=*/true)
                     : settings.SetSearchBoxBornDate(browser, nullptr, /*overwrite=*/true));
}

// A user who has found the switch need not be offered the search box.
void RecordSearchBoxDecided(BrowserType browser) noexcept {
  using enum ComplianceScreenIndex;
  const COfferRecords records;
  if (records.GetComplianceScreenIndex(browser) == kLaterOfferAnswered) return;
  TRACE_IF_FAILED(records.SetComplianceScreenIndex(browser, kSearchBoxAccepted));
}

HRESULT ShowBrowserSettingsPage() noexcept {
  const ComPtr<IQkDataCollection2> request = qk::CreateDataCollection();
  RETURN_HR_IF(E_OUTOFMEMORY, !request || !request->SetGuid(kUiIndexPage, UIPAGE_BrowserSettings) ||
                                  !request->SetDword(kUiIndexPageSection, kPasswordManagerSection));
  GUID requestId = UIREQ_ShowMainUiPage;
  TRACE_IF_FAILED(SendProductUIRequest(requestId, request.Get()));
  return S_OK;
}

}  // namespace

HRESULT CPopupSettings::OnDocumentComplete(IOrvHTMLDocument* document) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !document);
  RETURN_HR_IF(E_FAIL, !Browser());
  return Guarded(E_OUTOFMEMORY, [&] { return PrepareDocument(); });
}

HRESULT CPopupSettings::OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source,
                                        const wchar_t* sourceId, int code, IOrvBase*,
                                        bool* handled) noexcept {
  RETURN_HR_IF(E_POINTER, !handled);
  *handled = false;
  RETURN_HR_IF(E_FAIL, !target || !source || !sourceId);

  // The browser window may close while the main window is waited for.
  const ComPtr<IPopupClient> keepAlive{this};
  return Guarded(E_OUTOFMEMORY, [&] {
    if (code == kButtonClick) RETURN_IF_FAILED(OnClick(sourceId));
    if (code == kHyperlinkClick && StartsWithNoCase(sourceId, L"SearchSettingLink")) {
      RETURN_IF_FAILED(OpenSearchSettings());
    }
    *handled = code == kButtonClick || code == kHyperlinkClick;
    if (HasWindow()) ShowRestartNotice();
    return S_OK;
  });
}

HRESULT CPopupSettings::PrepareDocument() {
  CSettingsKey userKey = OpenUserKey(m_store, CurrentUserKeyPaths().toolbar);
  RETURN_HR_IF(E_FAIL, !userKey);
  CSettingsKey options;
  uint32_t searchBoxDisabled = 0;
  RETURN_HR_IF(kNoInstallOptions,
               FAILED(m_store.OpenKey(kInstallOptionsKey, options)) ||
                   FAILED(options.GetDword(kDisableSearchBoxValue, searchBoxDisabled)));

  if (!IsSupportedCountry() || searchBoxDisabled == 1 ||
      options.DwordOr(L"ShowSafeSearchToolbarSetting", 1) == 0) {
    MarkUnavailable("SafeSearchSettings");
  }
  ShowRestartNotice();
  RETURN_IF_FAILED(Browser()->GetBrowserType(&m_browserType));
  if (options.DwordOr(L"ShowDefaultSearchToolbarSetting", 1) == 0) {
    MarkUnavailable("SearchSettingDiv");
    MarkUnavailable("MoreOptions");
  }
  const HRESULT result = MarkMainUiLink();

  CToolbarSwitches switches{std::move(userKey), m_browserType};
  RETURN_IF_FAILED(switches.Read(options, m_on));
  FindElement(kSafeSearchSwitch).SetFlag("state", m_on.safeSearch);
  FindElement(kSafeShareSwitch).SetFlag("state", m_on.safeShare);
  return result;
}

HRESULT CPopupSettings::MarkMainUiLink() const noexcept {
  CKeyvaneOnOffSetting passwordManager;
  bool on = false;
  const bool neverSet = passwordManager.GetOnOff(on) == kOnOffNotSet;
  if (neverSet) TRACE_IF_FAILED(passwordManager.IsInstallSwitchEnabled(on));
  if (!on) MarkUnavailable("MainUISettingsLink");
  return neverSet ? S_FALSE : S_OK;
}

void CPopupSettings::MarkUnavailable(const char* id) const noexcept {
  FindElement(id).SetFlag("flag", true);
}

void CPopupSettings::ShowRestartNotice() const noexcept {
  FindElement("restart_notifytext").SetFlag("show", m_changed.safeSearch || m_changed.safeShare);
}

HRESULT CPopupSettings::OnClick(std::wstring_view id) {
  if (StartsWithNoCase(id, L"SafeSearchOnOffImg")) return ToggleSafeSearch();
  if (StartsWithNoCase(id, L"SafeShareOnOffImg")) return ToggleSafeShare();
  if (StartsWithNoCase(id, L"MainUISettingsLink")) return ShowBrowserSettingsPage();
  return S_OK;
}

HRESULT CPopupSettings::ToggleSafeSearch() {
  const CToolbarSwitches switches = OpenSwitches();
  const bool on = !m_on.safeSearch;
  RETURN_IF_FAILED(switches.SwitchSafeSearch(on));
  m_on.safeSearch = on;
  m_changed.safeSearch = !m_changed.safeSearch;

  FindElement(kSafeSearchSwitch).SetFlag("state", on);
  switches.SetSafeSearchToggleState(on);
  StoreSearchBoxBornDate(m_browserType, on);
  RecordSearchBoxDecided(m_browserType);
  return S_OK;
}

HRESULT CPopupSettings::ToggleSafeShare() {
  const CToolbarSwitches switches = OpenSwitches();
  const bool on = !m_on.safeShare;
  RETURN_IF_FAILED(switches.SwitchSafeShare(on));
  m_on.safeShare = on;
  m_changed.safeShare = !m_changed.safeShare;

  FindElement(kSafeShareSwitch).SetFlag("state", on);
  switches.SetSafeShareToggleState(on);
  return S_OK;
}

HRESULT CPopupSettings::OpenSearchSettings() {
  RETURN_HR_IF(E_FAIL, !Browser());
  const std::wstring url = LoadResourceString(SettingsString::kSearchSettingsUrl);
  if (url.empty()) return S_FALSE;

  RETURN_HR_IF(E_FAIL, FAILED(OpenInNewWindow(*Browser(), url)));
  if (m_browserType == kBrowserTypeChrome) {
    TRACE_IF_FAILED(Close(/*onlyIfOpen=*/false, /*restoreFocus=*/true));
  }
  return S_OK;
}

// A key that does not open fails whatever is asked of it.
CToolbarSwitches CPopupSettings::OpenSwitches() const {
  return {OpenUserKey(m_store, CurrentUserKeyPaths().toolbar), m_browserType};
}

}  // namespace vo
