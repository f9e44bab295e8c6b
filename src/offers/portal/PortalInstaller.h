#pragma once

#include "offers/SearchProviderSetup.h"
#include "offers/portal/IEPingHelper.h"
#include "offers/portal/PortalPage.h"
#include "offers/portal/ProductRequests.h"
#include "sdk/host/BrowserWindow.h"

namespace vo {

enum class InstallOrigin { kOwnButton, kSequence };

// The steps that make the home page and the default search the product's. Whoever calls one has the
// user's word for it. A step that fails tells the page so, and sends no ping.
class CPortalInstaller {
 public:
  CPortalInstaller(ISearchProviderSetup& searchSetup, const CPortalPage& page, CIEPingHelper& pings,
                   CProductRequests& requests) noexcept
      : m_searchSetup{searchSetup}, m_page{page}, m_pings{pings}, m_requests{requests} {}

  // As it was when the window opened.
  [[nodiscard]] bool AreDefaultsProtected() const noexcept { return m_ieDefaultsProtected; }

  // These report their success to the page.
  void InstallHomePage(IBrowserWindow* browser) noexcept;
  void InstallSearchProvider(IBrowserWindow* browser) noexcept;

  // These act only where the defaults are protected, and leave the rest to the product's service.
  void InstallHomePageChecked(IBrowserWindow* browser, InstallOrigin origin) noexcept;
  void InstallSearchProviderChecked(IBrowserWindow* browser, InstallOrigin origin) noexcept;

  // Has the browser's own options opened, where the user can choose the product's provider.
  void OpenSearchOptions() noexcept;

 private:
  [[nodiscard]] bool SetHomePage(IBrowserWindow* browser) noexcept;
  [[nodiscard]] bool SetSearchProvider(IBrowserWindow* browser) noexcept;

  const bool m_ieDefaultsProtected = IsIEDefaultsProtected();
  ISearchProviderSetup& m_searchSetup;
  const CPortalPage& m_page;
  CIEPingHelper& m_pings;
  CProductRequests& m_requests;
};

}  // namespace vo
