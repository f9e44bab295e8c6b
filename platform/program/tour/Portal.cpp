/*
 * Checks the portal's items in two chapters for Internet Explorer: one enables the home page
 * alone, the other enables everything in one sequence. The portal's own page tells what is on, and
 * its state is read again after each change.
 */
#include "platform/probe/Probe.h"
#include "platform/program/tour/Chapters.h"
#include "platform/setup/InternetExplorer.h"

namespace vo::standin {
namespace {

constexpr int64_t kProfileInUse = 2;

// Compares both ways, so an item that is on when it should be off fails too. With true and false,
// "home-on" must show and "search-on" must not.
void ExpectEnabled(CTour& tour, bool homePage, bool search) {
  tour.Expect(tour.Page().Shows("home-on") == homePage, "the home page's state on the portal");
  tour.Expect(tour.Page().Shows("search-on") == search, "the default search's state on the portal");
}

void EnableAll(CTour& tour) {
  tour.Click(tour.Page(), "add-all-extensions-ie");
  tour.ExpectText(tour.Page(), "headline", L"home page");
  tour.TakePicture("confirm-home-page");
  tour.Click(tour.Page(), "ok");
  tour.ExpectText(tour.Page(), "headline", L"default search");

  // The user sets the password manager up in the window that this answer opens.
  probe::SetKnob("qkPipe.ProfileState", kProfileInUse);
  tour.Click(tour.Page(), "ok");
  ExpectEnabled(tour, true, true);
  tour.Expect(tour.Page().Shows("protected"), "the portal to say that all is enabled");
  tour.TakePicture("all-enabled");
}

}  // namespace

void TourPortal(CTour& tour) {
  tour.OpenWindow();
  tour.Step("the portal offers three items, and its button enables one", [&] {
    tour.OpenSample("portal");
    ExpectEnabled(tour, false, false);
    tour.TakePicture("offered");
    tour.Click(tour.Page(), "enable-home-page-ok");
    ExpectEnabled(tour, true, false);
    tour.TakePicture("home-page-enabled");
    // Going to the home page shows that the browser's own setting changed, not just the portal's
    // display.
    tour.GoTo(L"about:home");
    tour.ExpectAddress(L"https://search.talvor.example/?prt=");
  });
}

void TourEnableAll(CTour& tour) {
  // Comes before the window opens, so that the portal's first view already meets guarded defaults.
  ProtectInternetExplorerDefaults();
  tour.OpenWindow();
  tour.Step("where the browser guards its defaults, viewing the portal changes nothing", [&] {
    tour.OpenSample("portal");
    // Leaving and returning loads the portal anew, so a change made by the first view would show.
    tour.GoTo(L"https://search.talvor.example/");
    tour.OpenSample("portal");
    ExpectEnabled(tour, false, false);
    tour.TakePicture("offered");
  });
  tour.Step("all three are enabled in one sequence", [&] { EnableAll(tour); });
}

}  // namespace vo::standin
