#include "offers/portal/PortalInstaller.h"

#include "offers/defaults/HomePage.h"
#include "offers/defaults/SafeSearchProvider.h"
#include "offers/portal/PortalRules.h"
#include "runtime/Failure.h"

namespace vo {

using enum BrowserIntegrationEvent;

void CPortalInstaller::InstallHomePage(IBrowserWindow* browser) noexcept {
  if (!SetHomePage(browser)) return;
  m_page.CallPageFunction(kHomePageScripts.success);
  m_pings.SendPortalPing(kPingHomePageByPage);
}

void CPortalInstaller::InstallSearchProvider(IBrowserWindow* browser) noexcept {
  if (!SetSearchProvider(browser)) return;
  m_page.CallPageFunction(kSearchScripts.success);
  m_pings.SendIePing(kPingSearchByPage);
}

void CPortalInstaller::InstallHomePageChecked(IBrowserWindow* browser,
                                              InstallOrigin origin) noexcept {
  if (!m_ieDefaultsProtected || !SetHomePage(browser)) return;
  const bool direct = origin == InstallOrigin::kOwnButton;
  if (direct) m_pings.SendPortalPing(kPingHomePageDirect);
  if (FAILED(
          m_requests.FireGlobalEvent(direct ? kHomePageInstalled : kHomePageInstalledInSequence))) {
    return;
  }
  CProductRequests::SendIeSettingInstalledCommand(BrowserDefault::kHomePage);
}

void CPortalInstaller::InstallSearchProviderChecked(IBrowserWindow* browser,
                                                    InstallOrigin origin) noexcept {
  if (!m_ieDefaultsProtected || !SetSearchProvider(browser)) return;
  const bool direct = origin == InstallOrigin::kOwnButton;
  if (direct) m_pings.SendPortalPing(kPingSearchDirect);
  m_requests.FireGlobalEvent(direct ? kSearchInstalled : kSearchInstalledInSequence);
  CProductRequests::SendIeSettingInstalledCommand(BrowserDefault::kSearchProvider);
}

void CPortalInstaller::OpenSearchOptions() noexcept {
  TRACE_IF_FAILED(m_searchSetup.SetupSearchProvider(/*forced=*/true));
  m_requests.FireGlobalEvent(kSearchOptions);
}

bool CPortalInstaller::SetHomePage(IBrowserWindow* browser) noexcept {
  if (SUCCEEDED(TRACE_IF_FAILED(AcceptHomePage(browser)))) return true;
  m_page.CallPageFunction(kHomePageScripts.failure);
  return false;
}

bool CPortalInstaller::SetSearchProvider(IBrowserWindow* browser) noexcept {
  // A provider that was added earlier can still become the default.
  TRACE_IF_FAILED(m_searchSetup.SetupSearchProvider(/*forced=*/true));
  if (SUCCEEDED(TRACE_IF_FAILED(SetSafeSearchDefault(browser)))) return true;
  m_page.CallPageFunction(kSearchScripts.failure);
  return false;
}

}  // namespace vo
