/*
 * Takes the guarantee through its whole life in one shop: put off behind another offer, turned on,
 * confirmed on a later visit, used for a purchase and turned off again. Each step starts from the
 * page and the settings that the one before it left, so steps cannot be reordered or dropped.
 * Pop-ups are awaited after the action that brings them, while dialogs take that action as an
 * argument to InDialog.
 */
#include "platform/common/SettingsEditor.h"
#include "platform/probe/Probe.h"
#include "platform/program/tour/Chapters.h"

namespace vo::standin {
namespace {

using namespace std::chrono_literals;

constexpr char kButton[] = "voTB_BGX";
constexpr wchar_t kMessageDialog[] = L"BGX_Message_Dialog";
constexpr wchar_t kNotification[] = L"EnablementSuccess";

// An offer comes three seconds after the page.
void StayInShop(CTour& tour) {
  tour.OpenSample("shop");
  // The mark is awaited first, so that the three seconds are passed only once the shop has been
  // recognised.
  tour.Await("the button to mark the shop",
             [&] { return tour.Toolbar().Attribute(kButton, "bgxRating") == L"1"; });
  tour.PassTime(3s);
}

// One notification page serves several messages. The view is the element that must be showing, and
// doubles as the description of the check.
void CloseNotification(CTour& tour, const char* view, std::string_view picture) {
  const CLiveDocument notification = tour.AwaitPopup(kNotification);
  tour.Expect(notification.Shows(view), view);
  tour.TakePicture(picture);
  tour.Click(notification, "ClosePage");
}

void PutOffSafeSearch(CTour& tour) {
  // With both at 0 the host reports the extension as missing, and the shop brings the offer of
  // safe search in place of the guarantee's.
  for (const char* knob : {"host.ExtensionEnabled", "host.NewTabOverride"}) probe::SetKnob(knob, 0);
  StayInShop(tour);
  const CLiveDocument offer = tour.AwaitPopup(L"BGXSafeSearchOfferPage");
  tour.TakePicture("safe-search-offer");
  tour.Click(offer, "SSOfferRemindMe");
  tour.Expect(!offer.IsOpen(), "the offer to close");
  // Without this the next visit would not bring the guarantee's own offer, for which AcceptOffer
  // waits.
  probe::SetKnob("host.ExtensionEnabled", 1);
}

void AcceptOffer(CTour& tour) {
  StayInShop(tour);
  const CLiveDocument offer = tour.AwaitPopup(L"BGXOfferPage");
  tour.TakePicture("offer");
  tour.InDialog(
      kMessageDialog, [&] { tour.Click(offer, "AllowBGX"); },
      [&](const CLiveDocument& dialog) {
        tour.TakePicture("sign-in");
        // The guarantee is turned on without signing in. RecordPurchase then meets the dialog for
        // a purchase without an account.
        tour.Click(dialog, "SkipLogin");
      });
  CloseNotification(tour, "EnableSuccess", "turned-on");
}

CLiveDocument OpenTile(CTour& tour) {
  tour.Click(tour.Toolbar(), kButton);
  return tour.AwaitPopup(L"BGXTilePopup");
}

void ReadTerms(CTour& tour) {
  const CLiveDocument tile = OpenTile(tour);
  tour.Expect(tile.Shows("Anywhere"), "the tile to say that the shop is covered");
  tour.TakePicture("tile");
  tour.Click(tile, "Terms");
  tour.AwaitNewWindow();
  tour.ExpectAddress(L"guarantee.talvor.example/terms");
  tour.CloseWindow();
}

void RecordPurchase(CTour& tour) {
  const auto order = [&] {
    tour.InDialog(
        L"PurchaseRecordSuccess", [&] { tour.Click(tour.Page(), "order"); },
        [&](const CLiveDocument& record) {
          tour.ExpectText(record, "GuaranteeId", L"TG-4821-7765-0093");
          tour.TakePicture("purchase");
          tour.Click(record, "closebtn");
        });
  };
  // The whole inner exchange is the action of the outer dialog. The order of events is the click
  // on "order", the purchase record, its closing, and then the message dialog.
  tour.InDialog(kMessageDialog, order, [&](const CLiveDocument& dialog) {
    tour.TakePicture("purchase-without-account");
    tour.Click(dialog, "CloseDialog");
  });
}

// Nested like RecordPurchase: the question is answered inside the action that brings up the
// notice. Both have the same dialog name, so the part after the # tells them apart.
void TurnOff(CTour& tour) {
  const CLiveDocument tile = OpenTile(tour);
  const auto confirm = [&] {
    tour.InDialog(
        L"BGX_Message_Dialog#Disable", [&] { tour.Click(tile, "DisableBGX"); },
        [&](const CLiveDocument& question) {
          tour.TakePicture("turn-off");
          tour.Click(question, "ConfirmDisable");
        });
  };
  tour.InDialog(L"BGX_Message_Dialog#DisableSuccess", confirm, [&](const CLiveDocument& notice) {
    tour.TakePicture("turned-off");
    tour.Click(notice, "Done");
  });

  tour.Click(tour.Toolbar(), kButton);
  // The button that opened the tile in OpenTile now brings the offer, which shows that the
  // guarantee is off.
  tour.Click(tour.AwaitPopup(L"BGXOfferPage"), "ClosePage");
}

}  // namespace

void TourGuarantee(CTour& tour) {
  tour.Chrome().WriteExtensions({});
  // The offer of the extensions would come first, and the guarantee's would yield to it.
  Settings().SetDword(L"Dynamic\\QVO\\Settings\\InstOps", L"ShowSearchOfferPopup1Of2", 0);
  // A notification closes by the real clock, which a slow machine would lose against.
  for (const wchar_t* name : {L"BGXSuccessTimeout", L"BGXEligibleTimeout"}) {
    Settings().SetDword(L"QVO\\BGX", name, 60'000);
  }
  tour.OpenWindow();
  tour.Step("without the extension, a shop offers to set it up", [&] { PutOffSafeSearch(tour); });
  tour.Step("a shop offers the guarantee, and it is turned on", [&] { AcceptOffer(tour); });
  tour.Step("on the next visit the shop is said to be covered", [&] {
    StayInShop(tour);
    // Depends on recording being on, which TakeHere sees to before it starts a chapter.
    tour.Expect(!probe::Records("host.PageMessage").empty(), "the page to get its message");
    CloseNotification(tour, "EligibleDetected", "covered");
  });
  tour.Step("the button opens the tile, and the tile the terms", [&] { ReadTerms(tour); });
  tour.Step("a purchase is recorded", [&] { RecordPurchase(tour); });
  tour.Step("the guarantee is turned off, and is on offer again", [&] { TurnOff(tour); });
}

}  // namespace vo::standin
