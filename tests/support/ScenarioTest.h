#pragma once

#include "platform/host/web/SampleSites.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/WithHost.h"

namespace vo {

// A test of the built DLL in a browser that can reach the sample sites.
class ScenarioTest : public WithHost<LibraryTest> {
 protected:
  using WithHost::WithHost;

  // Ends the host that there was, and initializes a feature module in a new one. Settings that a
  // window reads as it starts have to be in place by the time it is opened.
  standin::CHost& StartHost(BrowserType browser = kBrowserTypeIE) {
    standin::CHost& host = ReplaceHost(browser);
    standin::LoadSampleSites(JoinPath(m_sandbox.Layout().programFolder, standin::kSitesFolder),
                             host.Web());
    EXPECT_EQ(host.Attach(m_library.Create<IFeatureModule>(CLSID_UIControllerFeatureModule)), S_OK);
    return host;
  }

  // Also opens a window, which becomes Window(), and shows the start page in it.
  standin::CHostWindow& StartBrowser(BrowserType browser = kBrowserTypeIE) {
    SetWindow(StartHost(browser).OpenWindow());
    Window().Visit(standin::kStartPage);
    return Window();
  }
};

}  // namespace vo
