#include "controller/extension/ReportServer.h"

#include "runtime/Failure.h"
#include "runtime/host/HostServices.h"
#include "runtime/settings/SettingsHelper.h"
#include "sdk/base/Locks.h"
#include "support/Bstr.h"

namespace vo {
namespace {

constexpr wchar_t kEngineConfigurationKey[] = L"Pelago\\Config";
constexpr wchar_t kReportServerValue[] = L"ReportServer";

constinit qk::CCriticalSection g_reportServerLock;
std::wstring g_reportServerUrl;

HRESULT FindReportServer(IUIHost* host, std::wstring& url) {
  ComPtr<IPageInfoSrvc> pageInfo;
  if (SUCCEEDED(RequireService(pageInfo, host))) {
    Bstr server;
    const HRESULT result = pageInfo->GetReportServer(server.Put());
    if (result == S_OK) url = server.View();
    RETURN_HR(result);
  }

  CSettingsHelper settings;
  RETURN_IF_FAILED(settings.Initialize());
  RETURN_IF_FAILED(settings.GetString(kEngineConfigurationKey, kReportServerValue, url));
  RETURN_HR_IF(E_FAIL, url.empty());
  return S_OK;
}

}  // namespace

HRESULT GetReportServerUrl(IUIHost* host, std::wstring& url) {
  const qk::CScopedLock lock{g_reportServerLock};
  const HRESULT result =
      g_reportServerUrl.empty() ? FindReportServer(host, g_reportServerUrl) : S_OK;
  url = g_reportServerUrl;
  return result;
}

}  // namespace vo
