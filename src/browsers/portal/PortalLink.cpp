#include "browsers/portal/PortalLink.h"

#include <algorithm>

#include "browsers/portal/PortalQuery.h"
#include "runtime/Failure.h"
#include "runtime/loading/ObjectCreation.h"
#include "runtime/product/Country.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/product/ProductRegistry.h"
#include "runtime/product/ProductVersion.h"
#include "runtime/settings/HVQSettingsHelper.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"
#include "sdk/UrlParamService.h"
#include "support/DataCollections.h"

namespace vo {
namespace {

// The host has numbers for two more browsers, which have no portal.
constexpr BrowserType kWithoutPortal[] = {kBrowserTypeUnknown, BrowserType{4}, BrowserType{5}};

const wchar_t* PortalKeyOf(BrowserType browser) {
  if (browser == kBrowserTypeIE) return LR"(QVO\MicrosoftIE)";
  if (browser == kBrowserTypeFirefox) return LR"(QVO\FireFoxEnablement)";
  return LR"(QVO\ChromeEnablement)";
}

bool UsesExtension(BrowserType browser) {
  return browser == kBrowserTypeFirefox || browser == kBrowserTypeChrome;
}

void AppendUnlessEmpty(std::wstring& url, std::wstring_view name, std::wstring_view value) {
  if (!value.empty()) url += Format(L"&{}={}", name, value);
}

HRESULT AppendProductParams(BrowserType browser, const ProductVersionInfo& installed,
                            std::wstring& url) {
  std::wstring code;
  std::wstring version;
  RETURN_IF_FAILED(GetProductCodeAndVersion(code, version));
  url +=
      ProductAndYearParams({code, version, installed.major, installed.minor, installed.layoutType});
  if (!UsesExtension(browser)) return S_OK;

  AppendUnlessEmpty(url, L"guid", QueryMachineId().value_or(L""));
  UrlParameters parameters;
  RETURN_IF_FAILED(GetUrlParameters(GetSupportedCountry(), parameters));
  if (browser == kBrowserTypeFirefox) {
    AppendUnlessEmpty(url, L"ver", parameters.ver);
  } else {
    AppendUnlessEmpty(url, L"locale", parameters.locale);
    AppendUnlessEmpty(url, L"geo", parameters.geo);
    url += L"&doi=" + FormatDate(LocalDate(Now()));
  }
  return S_OK;
}

HRESULT ApplyUrlParamService(std::wstring& url) {
  ComPtr<IUrlParamService> service;
  RETURN_IF_FAILED(CreateObjectByClsid(CLSID_UrlParamService, service));
  RETURN_HR_IF(E_FAIL, !service);
  ComPtr<IQkDataElement> answer;
  RETURN_IF_FAILED(service->AddParameters(url.c_str(), kAllUrlParams, answer.Put()));
  if (ViewOf(answer).empty()) {
    TraceInfo(L"The URL parameter service leaves the link as it is");
    return S_OK;
  }
  url = ViewOf(answer);
  return S_OK;
}

HRESULT AppendUninstallSurveyParam(std::wstring& url) {
  CHVQSettingsHelper settings;
  RETURN_IF_FAILED(settings.OpenKey(kInstallOptionsKey, CHVQSettingsHelper::IfMissing::kFail));
  uint32_t disabled = 1;
  TRACE_IF_FAILED(settings.GetDword(L"DisableExtensionFeedback", disabled));
  if (disabled == 0) url += L"&ShowUninstallSurvey=1";
  return S_OK;
}

}  // namespace

HRESULT BuildPortalLinkUrl(std::wstring& url, BrowserType browser) noexcept {
  RETURN_HR_IF(E_FAIL, std::ranges::count(kWithoutPortal, browser) != 0);
  return Guarded(E_OUTOFMEMORY, [&] {
    std::wstring link;
    RETURN_HR_IF(E_FAIL,
                 FAILED(ReadConfigurationString(PortalKeyOf(browser), L"PortalLink", link)));

    // The configured address brings its own query, which these carry on.
    const ProductVersionInfo installed = GetProductVersionInfo();
    link += Format(L"&lang={}&installSource=client&source=client",
                   installed.uiLanguage.empty() ? L"en" : installed.uiLanguage.c_str());
    RETURN_HR_IF(E_FAIL, FAILED(AppendProductParams(browser, installed, link)));
    RETURN_HR_IF(E_FAIL, FAILED(ApplyUrlParamService(link)));
    RETURN_HR_IF(E_FAIL, UsesExtension(browser) && FAILED(AppendUninstallSurveyParam(link)));
    url = browser == kBrowserTypeFirefox ? FilterPortalLinkParams(link) : link;
    return S_OK;
  });
}

}  // namespace vo
