#include "search/box/SearchBoxUICtrlImpl.h"

#include <atomic>

#include "runtime/Failure.h"
#include "runtime/host/ControlDocuments.h"
#include "runtime/host/HostServices.h"
#include "runtime/resources/LocalizedResources.h"
#include "runtime/resources/SafeStringLoader.h"
#include "sdk/UIExtension.h"
#include "search/box/SearchPageTerms.h"
#include "search/provider/TypedText.h"
#include "support/ScopeExit.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr uint32_t kPageUpdatePriority = 10;
constexpr size_t kShortestSuggestedText = 2;

constexpr ControlDocuments kDocuments{.ie = L"SearchBox.html",
                                      .ieSecond = L"SearchBox_SF.html",
                                      .firefox = L"SearchBox.xul",
                                      .chrome = L"SearchBoxChrome.html"};

// In Firefox the first drop-down of the process is only loaded and closed again, which brings the
// HTML engine up before a list has to be shown.
constinit std::atomic<bool> g_dropDownWarmUpPending = true;

std::optional<SearchBoxKey> ReadKey(IOrvBase* data) noexcept {
  const auto event = Query<IHtmlKeyEvent>(data);
  SearchBoxKey key;
  if (!event || FAILED(event->GetKeyCode(&key.code)) || FAILED(event->IsKeyDown(&key.isDown))) {
    return std::nullopt;
  }
  TRACE_IF_FAILED(event->GetAuxFlag(&key.auxFlag));
  return key;
}

}  // namespace

HRESULT CSearchBoxUICtrlImpl::CreateInstance(ComPtr<CSearchBoxUICtrlImpl>& out) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    out = MakeObject<CSearchBoxUICtrlImpl>();
    return S_OK;
  });
}

HRESULT CSearchBoxUICtrlImpl::Initialize(WindowId windowId, bool withToolbarUi, IUIHost* host,
                                         bool allowDefaultCountry) noexcept {
  m_windowId = windowId;
  RETURN_HR_IF(E_FAIL, !host);
  m_host = host;
  if (!m_browser) RETURN_IF_FAILED(RequireWindowService(m_browser, host, windowId));
  TRACE_IF_FAILED(GetPageInfoSrvc(m_pageInfo, host));
  // The drop-down is the sink of the provider that there is; another would leave it without lists.
  if (!m_provider) CreateProvider(allowDefaultCountry);
  if (!withToolbarUi) return S_OK;

  if (m_provider && !m_toolbarDocument) JoinToolbar();
  const HRESULT result = m_subscriber ? S_OK : SubscribeToPageUpdates();
  if (m_browserType != kBrowserTypeFirefox) g_dropDownWarmUpPending = false;
  return result;
}

void CSearchBoxUICtrlImpl::CreateProvider(bool allowDefaultCountry) noexcept {
  Guarded([&] {
    auto provider = MakeObject<CCoBrandedSearchProvider>();
    if (SUCCEEDED(provider->Initialize(m_browser.Get(), m_host.Get(), allowDefaultCountry))) {
      m_provider = std::move(provider);
    }
  });
}

void CSearchBoxUICtrlImpl::JoinToolbar() noexcept {
  TRACE_IF_FAILED(GetToolbarDocument(m_toolbarDocument, m_host.Get(), m_windowId));
  if (m_toolbarDocument && m_toolbarDocument->RegisterControl(kControlSearchBox, this) == S_OK) {
    TRACE_IF_FAILED(m_browser->GetBrowserType(&m_browserType));
  }
  m_field.Attach(m_toolbarDocument, m_browserType);
}

HRESULT CSearchBoxUICtrlImpl::SubscribeToPageUpdates() noexcept {
  RETURN_IF_FAILED(CSubscriberImpl::CreateInstance(m_subscriber, this, m_windowId));
  RETURN_IF_FAILED(m_subscriber->Add(
      EVTID_PageUrlUpdate,
      CallMember<CSearchBoxUICtrlImpl, IUICtrl, &CSearchBoxUICtrlImpl::OnPageUrlUpdate>,
      kPageUpdatePriority));
  RETURN_HR(m_subscriber->Register(m_host.Get()));
}

void CSearchBoxUICtrlImpl::Uninitialize() noexcept {
  Run([&] { m_rundown.Begin(); });
}

void CSearchBoxUICtrlImpl::TearDown() noexcept {
  if (const auto subscriber = std::move(m_subscriber)) subscriber->Unregister(m_host.Get());
  m_host.Reset();
  if (const auto dropDown = std::move(m_dropDown)) {
    m_provider->SetSink(nullptr);
    dropDown->Uninitialize();
  }
  if (m_toolbarDocument) TRACE_IF_FAILED(m_toolbarDocument->UnregisterControl(this));
  m_provider.Reset();
  m_field.Attach(nullptr, m_browserType);
  m_toolbarDocument.Reset();
  m_browser.Reset();
  m_pageInfo.Reset();
  m_windowId = kNoWindowId;
}

HRESULT CSearchBoxUICtrlImpl::GetSearchProviderInfo(SearchProviderInfo& info) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_provider);
  return Guarded(E_OUTOFMEMORY, [&] {
    info = m_provider->Info();
    return S_OK;
  });
}

HRESULT CSearchBoxUICtrlImpl::GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule,
                                           HMODULE* ownModule, BSTR* document,
                                           BSTR* secondDocument) noexcept {
  return GiveControlDocuments(kDocuments, kind, resourceModule, ownModule, document,
                              secondDocument);
}

HRESULT CSearchBoxUICtrlImpl::OnDocumentComplete() noexcept {
  return Run([&] {
    return Guarded(E_OUTOFMEMORY, [&] {
      ShowWhetherEmpty();
      std::wstring tooltip;
      std::ignore = SafeLoadString(tooltip);
      m_field.Restore(m_currentText, tooltip);
      return S_OK;
    });
  });
}

HRESULT CSearchBoxUICtrlImpl::OnDocumentRelease(bool) noexcept {
  Run([&] { m_field.Forget(); });
  return S_OK;
}

HRESULT CSearchBoxUICtrlImpl::OnElementEvent(ToolbarEventCode code, const wchar_t* elementId,
                                             IToolbarElement* element, IOrvBase* data,
                                             bool* handled) noexcept {
  return Run([&] {
    if (!m_provider || !element || !elementId || !handled) {
      TraceIfFailed(E_INVALIDARG);
      return S_OK;
    }
    return Guarded(E_OUTOFMEMORY, [&] {
      if (EqualsNoCase(elementId, kSearchButtonId) && code == kToolbarClick) Search();
      if (EqualsNoCase(elementId, kSearchFieldId)) OnFieldEvent(code, data, *handled);
      return S_OK;
    });
  });
}

void CSearchBoxUICtrlImpl::OnFieldEvent(ToolbarEventCode code, IOrvBase* data, bool& handled) {
  std::wstring text;
  m_field.GetText(text);
  if (m_dropDown && !IsSameTypedText(text, m_currentText)) m_dropDown->BlockUpdates(false);
  m_currentText = std::move(text);

  if (code == kToolbarFocus) {
    m_field.SetBoxState(SearchBoxState::kBoxFocused);
  } else if (code == kToolbarBlur) {
    // A click on a suggestion takes the focus too, and must find the drop-down still there. One
    // that still waits for its list goes as well: its hooks, which swallow F11 in Internet
    // Explorer, would stay until the user came back to the box.
    if (m_dropDown && m_dropDown->WindowHandle() != GetActiveWindow()) CloseDropDown();
  } else if (code == kToolbarKey) {
    if (const std::optional<SearchBoxKey> key = ReadKey(data)) OnKey(*key, handled);
  }
}

void CSearchBoxUICtrlImpl::OnKey(const SearchBoxKey& key, bool& handled) {
  const KeyDecision decision =
      DecideSearchBoxKey(key, {.textLength = m_currentText.size(),
                               .dropDown = GetDropDownState(),
                               .enterArmed = m_enterArmed,
                               .isChrome = m_browserType == kBrowserTypeChrome});
  if (key.code == VK_RETURN) m_enterArmed = !key.isDown;
  handled = decision.handled;

  switch (decision.action) {
    case KeyAction::kNothing: break;
    case KeyAction::kCloseDropDown: CloseDropDown(); break;
    case KeyAction::kDismissDropDown:
      m_dropDown->ResetSelection();
      CloseDropDown();
      break;
    case KeyAction::kLeaveBox:
      ShowWhetherEmpty();
      CloseDropDown();
      break;
    case KeyAction::kKeepTextOverReload: m_skipNextPageUpdate = true; break;
    case KeyAction::kSearch: Search(); break;
    case KeyAction::kSuggest:
      ShowSuggestions(m_currentText);
      if (m_dropDown) m_dropDown->ShowSuggestions();
      break;
    case KeyAction::kSelectNext: handled = TakeSuggestion(m_dropDown->SelectNext()); break;
    case KeyAction::kSelectPrevious: handled = TakeSuggestion(m_dropDown->SelectPrevious()); break;
  }
}

void CSearchBoxUICtrlImpl::ShowWhetherEmpty() noexcept {
  m_field.SetBoxState(m_currentText.empty() ? SearchBoxState::kBoxEmpty
                                            : SearchBoxState::kBoxHasText);
}

void CSearchBoxUICtrlImpl::Search() {
  const ScopeExit close{[&] { CloseDropDown(); }};
  if (FAILED(m_field.GetText(m_currentText))) return;
  if (m_dropDown) m_dropDown->BlockUpdates(true);
  const ComPtr<ICoBrandedSearch> provider = m_provider;
  provider->Search(m_currentText.c_str(), kNavigateSameWindow);
}

bool CSearchBoxUICtrlImpl::TakeSuggestion(const std::wstring& suggestion) {
  if (suggestion.empty()) return false;
  m_dropDown->UpdateActive();
  m_field.SetBoxState(SearchBoxState::kBoxHasText);
  m_field.SetText(suggestion);
  return true;
}

HRESULT CSearchBoxUICtrlImpl::ShowSuggestions(const std::wstring& text) noexcept {
  return Run([&] {
    RETURN_HR_IF(E_FAIL, !m_provider);
    RETURN_HR_IF(E_FAIL, text.size() < kShortestSuggestedText && !g_dropDownWarmUpPending);
    return Guarded(E_OUTOFMEMORY, [&] { return RequestSuggestions(text); });
  });
}

HRESULT CSearchBoxUICtrlImpl::RequestSuggestions(const std::wstring& text) {
  if (!m_dropDown) RETURN_IF_FAILED(CreateDropDown());
  if (!m_dropDown->HasWindow()) RETURN_IF_FAILED(CreateDropDownWindow());
  if (g_dropDownWarmUpPending.exchange(false)) {
    TRACE_IF_FAILED(m_dropDown->LoadDocument());
    return m_dropDown->Close(false, false);
  }
  m_dropDown->SetQuery(text);
  return m_provider->RequestSuggestions(text.c_str());
}

HRESULT CSearchBoxUICtrlImpl::CreateDropDown() {
  RETURN_HR_IF(E_FAIL, m_provider->Info().suggestUrlTemplate.empty());
  auto dropDown = MakeObject<CSuggestionsPopupWindow>();
  RETURN_IF_FAILED(dropDown->Subscribe(m_windowId, m_host.Get()));
  m_dropDown = std::move(dropDown);
  return m_provider->SetSink(m_dropDown.Get());
}

HRESULT CSearchBoxUICtrlImpl::CreateDropDownWindow() noexcept {
  const RECT anchor = GetTextFieldRect();
  ComPtr<IUIExtensionSrvc> service;
  TRACE_IF_FAILED(GetUIExtensionSrvc(service, m_host.Get(), m_windowId));
  RETURN_HR_IF(E_FAIL, !service);
  RETURN_IF_FAILED(m_dropDown->Create({.module = GetLocalizedResourceModule(),
                                       .service = service.Get(),
                                       .browser = m_browser.Get(),
                                       .anchor = anchor,
                                       .url = L"res://SUGGESTIONSWINDOW.HTM",
                                       .kind = kPopupKindDropDown,
                                       .alignment = kPopupAlignLeft,
                                       .offsetY = 1,
                                       .offsetX = 4}));
  // Without its targets the drop-down shows suggestions that nothing can search for.
  TRACE_IF_FAILED(m_dropDown->SetTargets(m_provider.Get(), m_field.Element()));
  return S_OK;
}

RECT CSearchBoxUICtrlImpl::GetTextFieldRect() noexcept {
  bool visible = true;
  TRACE_IF_FAILED(m_browser->GetToolbarVisible(&visible));
  RECT rect{};
  if (visible && m_field.Element()) TRACE_IF_FAILED(m_field.Element()->GetRect(&rect));
  return rect;
}

DropDownState CSearchBoxUICtrlImpl::GetDropDownState() const noexcept {
  if (!m_dropDown) return DropDownState::kNone;
  return m_dropDown->IsVisible() ? DropDownState::kVisible : DropDownState::kHidden;
}

void CSearchBoxUICtrlImpl::CloseDropDown() noexcept {
  if (m_dropDown) m_dropDown->Close(false, false);
}

HRESULT CSearchBoxUICtrlImpl::OnPageUrlUpdate(IOrvBase* event) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !event);
  return Run([&] { return TakeTermsOfSearchPage(*event); });
}

HRESULT CSearchBoxUICtrlImpl::TakeTermsOfSearchPage(IOrvBase& event) noexcept {
  if (std::exchange(m_skipNextPageUpdate, false)) return S_OK;
  if (!m_provider || m_browserType == kBrowserTypeChrome) return S_OK;
  const auto update = Query<IPageUrlUpdateEvent>(&event);
  if (!update) return S_OK;

  Guarded([&] {
    std::wstring terms = SyncFromSearchPage(*update);
    if (terms.empty() || !m_field.Element()) return;
    if (IsSameTypedText(terms, m_currentText, NORM_IGNORECASE)) return;
    m_field.SetBoxState(SearchBoxState::kBoxHasText);
    m_currentText = std::move(terms);
    m_field.SetText(m_currentText);
  });
  return S_OK;
}

}  // namespace vo
