#pragma once

#include <windows.h>

#include <oleauto.h>

#include "runtime/Object.h"
#include "sdk/host/BrowserWindow.h"

namespace vo {

inline constexpr GUID IID_ISearchProvider = MakeId(0xA1000034);

// The display name of the product's search provider, where no localized one is to be had.
inline constexpr wchar_t kOwnSearchProviderName[] = L"Talvor Safe Search";

// The search providers of one window's browser, known by their display names in any case. An
// operation is for Internet Explorer unless it says otherwise, and answers E_FAIL elsewhere.
struct ISearchProvider : IOrvBase {
  static constexpr GUID kId = IID_ISearchProvider;

  // A provider of that name that is already installed only gets the new addresses.
  virtual HRESULT AddProvider(const wchar_t* name, const wchar_t* url,
                              const wchar_t* suggestionsUrl) noexcept = 0;

  // Answers E_FAIL for one that is not.
  virtual HRESULT IsProviderInstalled(const wchar_t* name, bool& installed) noexcept = 0;

  // In Chrome only the product's own provider can be told: any other is a failure.
  virtual HRESULT get_defaultProvider(BSTR* name) noexcept = 0;

  // Chrome leaves that to the user, so there the tab is sent to the product's portal.
  virtual HRESULT SetDefaultProvider(const wchar_t* name) noexcept = 0;

  // `hook` is a class id. It stays untouched when there is no hook.
  virtual HRESULT GetFirstUrlSearchHook(BSTR* hook) noexcept = 0;
  virtual HRESULT SetFirstUrlSearchHook(const wchar_t* hook) noexcept = 0;

  // In any browser: notes in the user's settings which provider the product's has replaced.
  virtual HRESULT SavePreviousDefault(const wchar_t* name) noexcept = 0;
};

// Used on its window's thread. It holds no key and no channel between calls.
class CSearchProviderImpl final : public CObject<ISearchProvider> {
 public:
  static HRESULT CreateInstance(IBrowserWindow* browser, ISearchProvider** out) noexcept;

  CSearchProviderImpl(IBrowserWindow* browser, BrowserType browserType) noexcept
      : m_browser{browser}, m_browserType{browserType} {}

  HRESULT AddProvider(const wchar_t* name, const wchar_t* url,
                      const wchar_t* suggestionsUrl) noexcept override;
  HRESULT IsProviderInstalled(const wchar_t* name, bool& installed) noexcept override;
  HRESULT get_defaultProvider(BSTR* name) noexcept override;
  HRESULT SetDefaultProvider(const wchar_t* name) noexcept override;
  HRESULT GetFirstUrlSearchHook(BSTR* hook) noexcept override;
  HRESULT SetFirstUrlSearchHook(const wchar_t* hook) noexcept override;
  HRESULT SavePreviousDefault(const wchar_t* name) noexcept override;

 private:
  HRESULT OpenChromePortal();
  HRESULT SetDefaultScope(const wchar_t* name);

  const ComPtr<IBrowserWindow> m_browser;
  const BrowserType m_browserType;
};

}  // namespace vo
