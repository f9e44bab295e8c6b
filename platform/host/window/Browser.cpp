/*
 * Carries out what the library asks of the browser around one tab. Requests to go somewhere are
 * checked, recorded and passed to the tab; questions are answered from the profile, the tab's
 * current page or the windows that were set. The home page lives in the shared context and can
 * change, so both of its methods take the lock.
 */
#include "platform/host/window/Browser.h"

#include "support/Files.h"
#include "support/Format.h"

namespace vo::standin {
namespace {

std::wstring_view MarkIf(bool condition, std::wstring_view mark) { return condition ? mark : L""; }

// The extension's page is an empty shell, which the library fills. It is cut here from the resource
// that holds the filling.
std::unique_ptr<CDocument> LoadExtensionPage(HMODULE module, std::wstring_view pageName) {
  // A page "Block" is looked up as "CHROME_Block". A missing resource gives null, which
  // NavigateToResource turns into its error.
  const auto markup = LoadMarkup(module, Format(L"CHROME_{}", pageName));
  if (!markup) return nullptr;
  auto page = std::make_unique<CDocument>(*markup, std::vector{module});
  if (const NodePtr body = page->FindById(L"RedirectBody")) page->SetHtml(body, L"");
  return page;
}

std::unique_ptr<CDocument> LoadResourcePage(HMODULE module, std::wstring_view pageName) {
  const auto markup = LoadMarkup(module, pageName);
  return markup ? std::make_unique<CDocument>(*markup, std::vector{module}) : nullptr;
}

}  // namespace

std::wstring_view BlockPageBaseUrl(BrowserType type) noexcept {
  switch (type) {
    case kBrowserTypeFirefox: return L"chrome://keyvane/content/";
    case kBrowserTypeChrome:
      return L"chrome-extension://fadjpmkgchobelinjhpamfckgdonbiem/RedirectPages/";
    default: return L"res://";
  }
}

CBrowser::CBrowser(std::shared_ptr<HostContext> context, ComPtr<CTab> tab) noexcept
    : m_context{std::move(context)}, m_tab{std::move(tab)} {}

void CBrowser::SetWindows(HWND top, HWND page) noexcept {
  m_topWindow = top;
  m_pageWindow = page;
}

HRESULT CBrowser::Navigate(const wchar_t* url, NavigateFlags flags, bool replace) noexcept {
  STANDIN_CALL("host.Navigate");
  if (ViewOf(url).empty()) return E_INVALIDARG;
  return Attempt([&] {
    const bool newWindow = flags == kNavigateNewWindow;
    probe::Record("host.Navigate", Format(L"{}{}{}", url, MarkIf(newWindow, L" [new window]"),
                                          MarkIf(replace, L" [replace]")));
    // `replace` has an effect only in this tab. A new window goes through Follow, which is not
    // told of it, although the record shows both marks.
    newWindow ? m_tab->Follow({url, true}) : m_tab->Begin({.url = url, .replace = replace});
  });
}

HRESULT CBrowser::NavigateToResource(HMODULE module, const wchar_t* modulePath,
                                     const wchar_t* pageName, NavigateFlags,
                                     bool replace) noexcept {
  STANDIN_CALL("host.NavigateToResource");
  const bool isChrome = Profile().type == kBrowserTypeChrome;
  // Chrome alone may leave out the module's path, and then gets a blank page below.
  if (!module || !pageName || (!modulePath && !isChrome)) return E_INVALIDARG;
  return Attempt([&] {
    probe::Record("host.NavigateToResource", Format(L"{} from {}{}", pageName, ViewOf(modulePath),
                                                    MarkIf(replace, L" [replace]")));
    Navigation navigation{.url = std::wstring{BlockPageBaseUrl(Profile().type)},
                          .replace = replace};
    // No resource is read in this case: the page name is only recorded, and the tab gets the web's
    // page for the blank address.
    if (!modulePath) {
      navigation.url = L"about:blank";
      navigation.ownPage = std::make_unique<CDocument>(m_context->web.PageFor(navigation.url));
    } else {
      if (Profile().type == kBrowserTypeIE)
        navigation.url += Format(L"{}/", FileNameOf(modulePath));
      navigation.url += pageName;
      // With a page proxy the library fills the page itself, so it must arrive as a shell. CPage
      // offers its proxy under the same two conditions, and the two places have to agree.
      const bool isShell = isChrome && Profile().hasPageProxy;
      navigation.ownPage = (isShell ? LoadExtensionPage : LoadResourcePage)(module, pageName);
    }
    // Checked before the tab is touched, so a missing resource leaves the current page in place,
    // though the request is already recorded.
    if (!navigation.ownPage) return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
    m_tab->Begin(std::move(navigation));
    return S_OK;
  });
}

HRESULT CBrowser::GetBlockPageBaseUrl(BSTR* baseUrl) noexcept {
  return AnswerText("host.GetBlockPageBaseUrl", BlockPageBaseUrl(Profile().type), baseUrl);
}

HRESULT CBrowser::Stop() noexcept {
  STANDIN_CALL("host.Stop");
  m_tab->Stop();
  return S_OK;
}

HRESULT CBrowser::GetLocationUrl(BSTR* url) noexcept {
  return AnswerText("host.GetLocationUrl", m_tab->Page()->Url(), url);
}

HRESULT CBrowser::GetDocument(IBrowserDocument** document) noexcept {
  STANDIN_CALL("host.GetDocument");
  m_tab->Page().CopyTo(document);
  return S_OK;
}

HRESULT CBrowser::GetBrowserType(BrowserType* type) noexcept {
  return Answer("host.GetBrowserType", Profile().type, type);
}

HRESULT CBrowser::GetVersion(uint32_t* major, uint32_t* minor) noexcept {
  STANDIN_CALL("host.GetVersion");
  *major = Profile().majorVersion;
  *minor = Profile().minorVersion;
  return S_OK;
}

HRESULT CBrowser::GetTopWindow(HWND* window) noexcept {
  return Answer("host.GetTopWindow", m_topWindow, window);
}

HRESULT CBrowser::GetOwnerWindow(HWND* window) noexcept {
  return Answer("host.GetOwnerWindow", m_pageWindow, window);
}

HRESULT CBrowser::GetRightAlignFlag(bool* rightAligned) noexcept {
  return Answer("host.GetRightAlignFlag", Profile().type == kBrowserTypeChrome, rightAligned);
}

HRESULT CBrowser::QueryCapability(BrowserCapability capability, bool* present) noexcept {
  // Any other capability is answered with false and not with an error.
  const bool has = capability == kCapabilityBlockByConfirmation && Profile().blocksByConfirmation;
  return Answer("host.QueryCapability", has, present);
}

HRESULT CBrowser::QueryHomePage(HomePageKind, BSTR* url) noexcept {
  // Held until the text has been copied out, since SetHomePage may replace it meanwhile. The kind
  // makes no difference: all kinds share one home page.
  const std::scoped_lock lock{m_context->homePageLock};
  return AnswerText("host.QueryHomePage", m_context->homePage, url);
}

HRESULT CBrowser::SetHomePage(HomePageKind kind, const wchar_t* url) noexcept {
  STANDIN_CALL("host.SetHomePage");
  if (!url) return E_INVALIDARG;
  return Attempt([&] {
    probe::Record("host.SetHomePage", Format(L"{} {}", static_cast<uint32_t>(kind), url));
    const std::scoped_lock lock{m_context->homePageLock};
    m_context->homePage = url;
  });
}

HRESULT CBrowser::NavigateEx(const wchar_t* url, NavigateFlags flags, const wchar_t*,
                             const wchar_t*, const wchar_t* headers) noexcept {
  // The target and the post data are ignored. The headers get a record of their own, after that of
  // the navigation, and only if it succeeded.
  const HRESULT result = Navigate(url, flags, false);
  if (SUCCEEDED(result) && headers) probe::Record("host.NavigateHeaders", headers);
  return result;
}

HRESULT CBrowser::GetContentRect(RECT* rect) noexcept {
  // The answer while no page window has been set: 1024 wide and, below a strip of 140, 628 high.
  RECT content{0, 140, 1024, 768};
  if (m_pageWindow) GetWindowRect(m_pageWindow, &content);
  return Answer("host.GetContentRect", content, rect);
}

HRESULT CBrowser::GetToolbarVisible(bool* visible) noexcept {
  return Answer("host.GetToolbarVisible", Profile().toolbarVisible, visible);
}

HRESULT CBrowser::IsTabActive(bool* active) noexcept {
  return Answer("host.IsTabActive", Profile().tabActive, active);
}

// Firefox's helper may write its answer before it fails.
HRESULT CBrowser::CheckSearchEngine(const wchar_t* displayName, bool* installed) noexcept {
  probe::Record("host.CheckSearchEngine", ViewOf(displayName));
  *installed = Profile().hasSearchEngine;
  // This is where the call can fail, so it has to follow the write. Placed first, as in Stop, it
  // would leave `installed` untouched on failure.
  STANDIN_CALL("host.CheckSearchEngine");
  return S_OK;
}

// The class implements all three interfaces whatever the browser, so the two that belong to one
// browser are held back here from the others.
void* CBrowser::FindInterface(const GUID& iid) noexcept {
  if (iid == IID_IBrowserExtensionMessage && Profile().type != kBrowserTypeChrome) return nullptr;
  if (iid == IID_IFirefoxSearchHelper && Profile().type != kBrowserTypeFirefox) return nullptr;
  return Implements::FindInterface(iid);
}

}  // namespace vo::standin
