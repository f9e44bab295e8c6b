#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/setup/InternetExplorer.h"
#include "platform/setup/UserSettings.h"
#include "tests/offers/portal/PortalPages.h"
#include "tests/support/ScenarioTest.h"

namespace vo {

// Internet Explorer and a user of the product, whose window goes through the portal's pages step
// by step, and tells after each step what has left the library.
class PortalTest : public ScenarioTest {
 protected:
  using Texts = std::vector<std::wstring>;

  PortalTest() {
    standin::SetUpInternetExplorer();
    standin::SeedUserSettings();
  }

  // The portal's two pages, and those of `others`, with every button and the given functions.
  void ServePortal(std::wstring_view functions = {},
                   std::initializer_list<const wchar_t*> others = {}) {
    for (const wchar_t* place :
         {L"portal.talvor.example/client", L"portal.talvor.example/interstitial"}) {
      Host().Web().SetPage(place, PageWithEveryButton(functions));
    }
    for (const wchar_t* place : others) Host().Web().SetPage(place, PageWithEveryButton(functions));
  }

  Texts Press(std::wstring_view id) {
    Window().ClickInPage(id);
    return TakeEffects();
  }

  Texts Visit(std::wstring_view url) {
    Window().Visit(url);
    return TakeEffects();
  }

  // All that has left the library since the last look.
  virtual Texts TakeEffects() = 0;
};

}  // namespace vo
