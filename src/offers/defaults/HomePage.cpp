#include "offers/defaults/HomePage.h"

#include "browsers/chrome/ChromeProfile.h"
#include "browsers/ie/IEOptionsHelper.h"
#include "browsers/portal/PortalLink.h"
#include "offers/defaults/HomePageUrl.h"
#include "offers/defaults/ProductValues.h"
#include "offers/pacing/OfferRecords.h"
#include "runtime/Failure.h"
#include "runtime/WebAddresses.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/settings/SettingsKeys.h"
#include "support/Bstr.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kPartnerCodeQuery[] = L"o=APN62048";

constinit qk::CCriticalSection g_homePageLock;
std::wstring g_homePageUrl;

std::wstring RebuildHomePageUrl() {
  std::wstring base;
  // The store traces only a value that cannot be read.
  if (CSettingsStore{}.GetString(kServerHomePageKey, L"URL", base) == kSettingsValueMissing) {
    TraceInfo(L"{} has no value URL", kServerHomePageKey);
  }
  const std::wstring query = FillProductValues(
      kProductQuery, COfferRecords{}.GetBornDate(BrowserDefault::kHomePage).value_or(L""));
  std::wstring url = AppendToQuery(Trim(base).empty() ? kDefaultHomePageUrl : Trim(base),
                                   query + L'&' + kPartnerCodeQuery);

  const qk::CScopedLock lock{g_homePageLock};
  g_homePageUrl = url;
  return url;
}

// Empty when the browser does not tell.
std::wstring CurrentHomePage(IBrowserWindow& browser) {
  Bstr url;
  TRACE_IF_FAILED(browser.QueryHomePage(kHomePageStart, url.Put()));
  return url.Text();
}

bool IsOwnPageWithout(std::wstring_view url, std::wstring_view parameter) {
  return IsOwnHomePageUrl(url) && !HasQueryParameter(url, parameter);
}

// Leaves the user's choice for new tabs as it is.
HRESULT ReplaceHomePage(IBrowserWindow& browser, const std::wstring& url) noexcept {
  const bool inNewTabs = CIEOptionsHelper{}.IsNewTabPageShowOn();
  RETURN_HR(browser.SetHomePage(inNewTabs ? kHomePageStartAndNewTab : kHomePageStart, url.c_str()));
}

}  // namespace

std::wstring GetHomePageUrl() {
  {
    const qk::CScopedLock lock{g_homePageLock};
    if (!g_homePageUrl.empty()) return g_homePageUrl;
  }
  return RebuildHomePageUrl();
}

bool IsHomePageOurs(BrowserType type, IBrowserWindow* browser) noexcept {
  if (type == kBrowserTypeChrome) return IsExtensionEnabled(kSecondHomePageExtensionId);
  return browser && Guarded(false, [&] { return IsOwnHomePageUrl(CurrentHomePage(*browser)); });
}

HRESULT AcceptHomePage(IBrowserWindow* browser) noexcept {
  RETURN_HR_IF(E_FAIL, !browser);
  return Guarded(E_FAIL, [&] {
    RETURN_IF_FAILED(COfferRecords{}.SetBornDate(BrowserDefault::kHomePage, BornDateOf(Now())));
    RETURN_HR(browser->SetHomePage(kHomePageStartAndNewTab, RebuildHomePageUrl().c_str()));
  });
}

HRESULT AddDoiToHomePage(IBrowserWindow* browser) noexcept {
  RETURN_HR_IF(E_FAIL, !browser);
  return Guarded(E_FAIL, [&] {
    if (!IsOwnPageWithout(CurrentHomePage(*browser), L"doi")) return S_FALSE;
    const COfferRecords records;
    const std::wstring bornDate = BornDateOf(records.GetAcceptTime(BrowserDefault::kHomePage));
    RETURN_IF_FAILED(records.SetBornDate(BrowserDefault::kHomePage, bornDate));
    return ReplaceHomePage(*browser, RebuildHomePageUrl());
  });
}

HRESULT AddPartnerCodeToHomePage(IBrowserWindow* browser) noexcept {
  RETURN_HR_IF(E_FAIL, !browser);
  return Guarded(E_OUTOFMEMORY, [&] {
    const std::wstring current = CurrentHomePage(*browser);
    if (!IsOwnPageWithout(current, L"o")) return S_FALSE;
    // As the browser holds it: a server may tell case apart in the path and the query.
    return ReplaceHomePage(*browser, AppendToQuery(Trim(current), kPartnerCodeQuery));
  });
}

HRESULT NavigateToHomePage(IBrowserWindow* browser) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !browser);
  return Guarded(E_FAIL, [&] { return OpenInNewWindow(*browser, GetHomePageUrl()); });
}

HRESULT OpenChromePortalLink(IBrowserWindow* browser) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !browser);
  std::wstring url;
  RETURN_HR_IF(E_FAIL, FAILED(BuildPortalLinkUrl(url, kBrowserTypeChrome)) || url.empty());
  return OpenInNewWindow(*browser, url);
}

}  // namespace vo
