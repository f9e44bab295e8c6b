#pragma once

#include <windows.h>

namespace vo {

// What the portal asks of the window's controller before it changes the default search provider.
// Not counted: the controller outlives its portal.
class ISearchProviderSetup {
 public:
  // Settles the user's search settings, and adds the product's provider to Internet Explorer's list
  // unless that was done for this version of it. It never makes the provider the default.
  //
  // `forced` stands for a user who has asked for the provider: it is added whatever the settings
  // say. S_FALSE in Internet Explorer 6, which has no such list.
  virtual HRESULT SetupSearchProvider(bool forced) noexcept = 0;

 protected:
  ~ISearchProviderSetup() = default;
};

}  // namespace vo
