#pragma once

#include <string>

#include "runtime/Object.h"
#include "sdk/host/UIHost.h"
#include "search/provider/CoBrandedSearch.h"
#include "search/provider/SearchCounter.h"
#include "search/provider/SearchProviderInfo.h"

namespace vo {

class CXMLHTTPEventHandler;

// The safe search of one browser window, run together with the search partner: it sends the tab to
// the results for a text, and fetches suggestions for it.
class CCoBrandedSearchProvider final : public CObject<ICoBrandedSearch, ICoBrandedSearchSuggest> {
 public:
  CCoBrandedSearchProvider() noexcept;

  // Fails in a country that the partner does not serve, unless the default country may stand in.
  [[nodiscard]] HRESULT Initialize(IBrowserWindow* browser, IUIHost* host,
                                   bool allowDefaultCountry) noexcept;

  [[nodiscard]] const SearchProviderInfo& Info() const noexcept { return m_info; }

  // ICoBrandedSearch
  HRESULT Search(const wchar_t* text, NavigateFlags flags) noexcept override;

  // ICoBrandedSearchSuggest
  HRESULT RequestSuggestions(const wchar_t* text) noexcept override;
  HRESULT SetSink(ISuggestionsPopupWindow* sink) noexcept override;
  HRESULT OnSuggestResponse(const wchar_t* responseText) noexcept override;

 private:
  ~CCoBrandedSearchProvider() override;

  HRESULT FillInProductValues();
  [[nodiscard]] std::wstring BuildResultsUrl(std::wstring_view text) const;
  HRESULT BuildSuggestUrl(std::wstring_view text, std::wstring& url) const;
  [[nodiscard]] bool AreSuggestionsEnabled() const noexcept;
  void CancelRequest() noexcept;

  ComPtr<IBrowserWindow> m_browser;
  ComPtr<IUIHost> m_host;
  BrowserType m_browserType = kBrowserTypeUnknown;
  GEOID m_country = 0;
  SearchProviderInfo m_info;
  CSearchCounter m_counter;
  ComPtr<ISuggestionsPopupWindow> m_sink;
  ComPtr<CXMLHTTPEventHandler> m_pendingRequest;
};

}  // namespace vo
