#pragma once

#include <windows.h>

#include <string>

#include "browsers/settings/UserSettings.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {

// The current user's born dates, and the defaults of the user's three keys. Built on the stack for
// one operation: it caches no value. Every write is committed.
class CBrowserSettingsHelper {
 public:
  // The born dates need the toolbar key to exist (E_FAIL), and only Internet Explorer and Chrome
  // have one (E_INVALIDARG). Without `overwrite` a stored date stays. A null date deletes it.
  HRESULT SetSearchBoxBornDateToday(BrowserType browser, bool overwrite) noexcept;
  HRESULT SetSearchBoxBornDate(BrowserType browser, const wchar_t* date, bool overwrite) noexcept;

  // kErrorNotFound when none is stored. A failure leaves `date` alone.
  HRESULT GetSearchBoxBornDate(BrowserType browser, std::wstring& date) noexcept;

  // The day on which it was first asked for.
  HRESULT GetOrCreateBlockPageBornDate(std::wstring& date) noexcept;

  // These create the values that are missing, and never reset one. Initialize finds the default
  // home page, which EnsureHomepageDefaults stores, and then runs all three.
  HRESULT Initialize() noexcept;
  HRESULT EnsureToolbarDefaults() noexcept;
  HRESULT EnsureDefaultSearchDefaults() noexcept;
  HRESULT EnsureHomepageDefaults() noexcept;

 private:
  HRESULT OpenToolbarKey(CSettingsKey& key) const noexcept;
  HRESULT OpenOrCreateKey(const std::wstring& path, CSettingsKey& key) const noexcept;
  [[nodiscard]] std::wstring GetHomePageDefaultUrl() const;
  HRESULT MigrateLegacyShowSearchBox() const noexcept;
  void BackdateChromeSearchBox() noexcept;

  const UserKeyPaths m_paths = CurrentUserKeyPaths();
  CSettingsStore m_store;
  std::wstring m_homePageDefaultUrl;
};

}  // namespace vo
