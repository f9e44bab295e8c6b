#pragma once

#include "tests/support/ProductTest.h"
#include "tests/support/WithHost.h"

namespace vo {

// A test of a part of the library, linked in, against a host that offers one window's services.
class HostTest : public WithHost<ProductTest> {
 protected:
  explicit HostTest(BrowserType browser = kBrowserTypeIE, const OwnResources& resources = {})
      : WithHost{ProgramFiles::kShared, resources} {
    UseBrowser(browser);
  }

  // Begins again with a new host.
  void UseBrowser(BrowserType browser) { SetWindow(ReplaceHost(browser).AddWindow()); }
};

}  // namespace vo
