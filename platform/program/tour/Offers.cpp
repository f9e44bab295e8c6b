/*
 * Follows the offer of the Chrome extensions from its first showing to its answer. Ignoring it
 * counts a showing but lets it return in the next window; accepting it reports the answer and ends
 * the offers. The steps build on each other's stored settings and must run in this order.
 */
#include "platform/common/SettingsEditor.h"
#include "platform/program/tour/Chapters.h"
#include "platform/setup/UserSettings.h"

namespace vo::standin {
namespace {

using namespace std::chrono_literals;

constexpr wchar_t kOffer[] = L"kvrPopupSafeSearchOffer";

CLiveDocument OpenWindowWithOffer(CTour& tour) {
  tour.OpenWindow();
  tour.PassTime(1s);
  return tour.AwaitPopup(kOffer);
}

void IgnoreOffer(CTour& tour) {
  const CLiveDocument offer = OpenWindowWithOffer(tour);
  tour.Expect(offer.Shows("YestoOffer_ChromeAll") && offer.Shows("NoThanks_ChromeAll"),
              "the offer of the extensions, with both answers");
  tour.TakePicture("extensions");
  // A click elsewhere closes the offer without an answer, so it may come again.
  tour.Click(tour.AddressBar(), "address");
  tour.Await("the offer to close", [&] { return !offer.IsOpen(); });
  tour.Expect(Settings().Dword(UserSettingsKey(), L"ChromeExtnShowPopupCounter") == 1U,
              "the showing to be counted");
  tour.CloseWindow();
}

void AcceptOffer(CTour& tour) {
  tour.Click(OpenWindowWithOffer(tour), "YestoOffer_ChromeAll");
  tour.AwaitNewWindow();
  tour.ExpectText(tour.Page(), "browser", L"chrome");
  tour.TakePicture("accepted");
  const auto pings = probe::Records("ping");
  // Only the latest ping counts. The test for none comes first because back() needs an element.
  tour.Expect(!pings.empty() && Contains(pings.back(), L"j=12"), "the answer to be reported");
}

}  // namespace

void TourOffers(CTour& tour) {
  tour.Step("the extensions are offered a second after the first page, and ignored",
            [&] { IgnoreOffer(tour); });
  tour.Step("the next window offers them again, and yes opens the page where they are turned on",
            [&] { AcceptOffer(tour); });
  tour.Step("an answered offer stays away", [&] {
    tour.PassTime(1s);
    // Absence can only be shown by waiting: the second that brought the offer before is passed,
    // then half a second is left for it to appear.
    tour.Expect(!CLiveDocument::WaitFor(kOffer, 500ms), "no offer in the new window");
  });
}

}  // namespace vo::standin
