#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Rundown.h"
#include "runtime/host/SubscriberImpl.h"
#include "sdk/host/Services.h"
#include "sdk/host/Toolbar.h"
#include "search/box/SearchBoxKeys.h"
#include "search/box/SearchField.h"
#include "search/box/SuggestionsPopupWindow.h"
#include "search/provider/CoBrandedSearchProvider.h"

namespace vo {

// The search box on the toolbar of one window. It searches through the co-branded provider, shows
// suggestions while the user types, and takes over the terms of a search engine's results page.
//
// It is used on the window's thread, but for Uninitialize, which its owner calls also after
// Initialize has failed, and which may come from another thread while the host or the publisher
// calls. They hold it until then, and the last call to leave takes it apart.
class CSearchBoxUICtrlImpl final : public CObject<IUICtrl> {
 public:
  [[nodiscard]] static HRESULT CreateInstance(ComPtr<CSearchBoxUICtrlImpl>& out) noexcept;

  // Without `withToolbarUi` the control serves only GetSearchProviderInfo. Calling this again adds
  // what is still missing, and replaces nothing.
  [[nodiscard]] HRESULT Initialize(WindowId windowId, bool withToolbarUi, IUIHost* host,
                                   bool allowDefaultCountry) noexcept;
  void Uninitialize() noexcept;

  // E_FAIL where the partner's search is not offered.
  [[nodiscard]] HRESULT GetSearchProviderInfo(SearchProviderInfo& info) const noexcept;

  // Asks for the suggestions of a text, and first makes the drop-down where there is none.
  HRESULT ShowSuggestions(const std::wstring& text) noexcept;

  // IUICtrl
  HRESULT GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule, HMODULE* ownModule,
                       BSTR* document, BSTR* secondDocument) noexcept override;
  HRESULT OnDocumentComplete() noexcept override;
  HRESULT OnElementEvent(ToolbarEventCode code, const wchar_t* elementId, IToolbarElement* element,
                         IOrvBase* data, bool* handled) noexcept override;
  HRESULT OnDocumentRelease(bool closing) noexcept override;

 private:
  // The way in for the calls of the host and the publisher.
  template <class Body>
  auto Run(Body&& body) {
    const ComPtr<CSearchBoxUICtrlImpl> keepAlive{this};
    return m_rundown.Run(body, [&] { TearDown(); });
  }
  void TearDown() noexcept;

  void CreateProvider(bool allowDefaultCountry) noexcept;
  void JoinToolbar() noexcept;
  HRESULT SubscribeToPageUpdates() noexcept;
  HRESULT OnPageUrlUpdate(IOrvBase* event) noexcept;
  HRESULT TakeTermsOfSearchPage(IOrvBase& event) noexcept;

  void OnFieldEvent(ToolbarEventCode code, IOrvBase* data, bool& handled);
  void OnKey(const SearchBoxKey& key, bool& handled);
  void ShowWhetherEmpty() noexcept;
  void Search();
  bool TakeSuggestion(const std::wstring& suggestion);

  HRESULT RequestSuggestions(const std::wstring& text);
  HRESULT CreateDropDown();
  HRESULT CreateDropDownWindow() noexcept;
  [[nodiscard]] RECT GetTextFieldRect() noexcept;
  [[nodiscard]] DropDownState GetDropDownState() const noexcept;
  void CloseDropDown() noexcept;

  CRundown m_rundown;
  WindowId m_windowId = kNoWindowId;
  BrowserType m_browserType = kBrowserTypeUnknown;
  ComPtr<IUIHost> m_host;
  ComPtr<IBrowserWindow> m_browser;
  ComPtr<IPageInfoSrvc> m_pageInfo;
  ComPtr<IToolbarDocument> m_toolbarDocument;
  ComPtr<CSubscriberImpl> m_subscriber;
  ComPtr<CCoBrandedSearchProvider> m_provider;
  ComPtr<CSuggestionsPopupWindow> m_dropDown;
  CSearchField m_field;

  std::wstring m_currentText;  // as last read from the field, or taken from a results page
  bool m_skipNextPageUpdate = false;
  bool m_enterArmed = true;  // so that holding Enter down searches once
};

}  // namespace vo
