#pragma once

#include "browsers/BrowserDefault.h"
#include "browsers/settings/UserSettings.h"
#include "offers/pacing/OfferRules.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {

// What is stored of the current user's answers. It caches no value and commits every write.
//
// The keys and their first values come from CBrowserSettingsHelper. A write that builds on a value
// which is missing writes nothing; that, like every failure here and any browser but Internet
// Explorer and Chrome, is E_FAIL.
class COfferRecords {
 public:
  // Nothing is offered to a user whose key cannot be opened.
  [[nodiscard]] bool HasUserKey() const noexcept { return static_cast<bool>(ToolbarKey()); }

  [[nodiscard]] std::optional<ComplianceScreenIndex> GetComplianceScreenIndex(
      BrowserType browser) const noexcept;
  HRESULT SetComplianceScreenIndex(BrowserType browser, ComplianceScreenIndex index) const noexcept;

  // The search box.
  [[nodiscard]] bool IsSearchBoxOff(BrowserType browser) const noexcept;
  [[nodiscard]] std::optional<uint32_t> GetEnabledSafeSearchPerBrowser() const noexcept;
  HRESULT EnableSearchBox(BrowserType browser) const noexcept;
  HRESULT RecordSearchOfferShown(BrowserType browser) const noexcept;

  // Whether the product's provider has been added to this version of Internet Explorer.
  [[nodiscard]] bool IsProviderAdded(uint32_t major, uint32_t minor) const;

  // The default search and the home page. The rest period runs from the first browser's answer.
  [[nodiscard]] OfferHistory GetHistory(BrowserDefault offer, BrowserType browser) const noexcept;
  HRESULT ClearPopupDisplayed(BrowserDefault offer) const noexcept;
  HRESULT RecordDefaultSearchOfferAnswered(BrowserType browser) const noexcept;
  HRESULT RecordHomePageOfferAnswered(BrowserType browser) const noexcept;
  HRESULT SavePreviousHomePage(BrowserType browser, const std::wstring& url) const noexcept;

  // When the offer was accepted in Internet Explorer, as far as its target date tells.
  [[nodiscard]] std::optional<UnixTime> GetAcceptTime(BrowserDefault offer) const noexcept;

  // The day that Internet Explorer's address for it names. E_INVALIDARG for an empty date.
  [[nodiscard]] std::optional<std::wstring> GetBornDate(BrowserDefault offer) const noexcept;
  HRESULT SetBornDate(BrowserDefault offer, const std::wstring& date) const noexcept;

  // Asking for the first time counts as having pinged, for every later question.
  [[nodiscard]] bool WasIEHardenPinged() const noexcept;

  // Chrome's extensions.
  [[nodiscard]] std::optional<UnixTime> GetChromeExtnTargetDate() const noexcept;
  [[nodiscard]] ChromePopupCycle GetChromePopupCycle() const noexcept;
  HRESULT StartChromePopupCycle() const noexcept;
  HRESULT RecordChromeExtensionPopupShown() const noexcept;
  HRESULT RecordChromeExtensionOfferAnswered() const noexcept;

 private:
  // Not open after a failure.
  [[nodiscard]] CSettingsKey ToolbarKey() const noexcept;
  [[nodiscard]] CSettingsKey KeyOf(BrowserDefault offer) const noexcept;
  [[nodiscard]] CSettingsKey OpenOrCreate(const std::wstring& path) const noexcept;

  HRESULT SetTargetDate(BrowserDefault offer, BrowserType browser) const noexcept;
  HRESULT SetLastProductVersion(BrowserDefault offer, BrowserType browser) const noexcept;

  const UserKeyPaths m_paths = CurrentUserKeyPaths();
  CSettingsStore m_store;
};

}  // namespace vo
