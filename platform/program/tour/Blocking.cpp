/*
 * Leads one window into five sample sites that are blocked, and checks the block page, the address
 * it names and the toolbar's rating. After that it tries the other ways on from a block page: the
 * detailed report and viewing the site anyway. The steps share the window and the host's state, so
 * their order matters.
 */
#include "platform/host/web/SampleSites.h"
#include "platform/program/tour/Chapters.h"
#include "support/Encoding.h"

namespace vo::standin {
namespace {

// The tile both opens the sample and forms its address; the kind names the step and its picture. A
// site whose rating is not red overrides the status class.
struct BlockedSite {
  const char* tile;
  const char* kind;
  const wchar_t* blockPage;
  const wchar_t* statusClass = L"voTB_Status_Red";
};

constexpr BlockedSite kSuspicious{"prize", "suspicious", L"SuspiciousRedirect.html"};
constexpr BlockedSite kKnownBad{"bank-login", "known-bad", L"KnownBadRedirect.html"};
constexpr BlockedSite kPageBad{"cracks", "page-bad", L"PageBadRedirect.html"};
constexpr BlockedSite kPiiForm{"survey", "pii-form", L"PIIFormSuspRedirect.html",
                               L"voTB_Status_Warn"};
constexpr BlockedSite kAttack{"exploit", "browser-attack", L"BrowserBadRedirect.html"};

std::wstring AddressOf(const BlockedSite& site) {
  return L"https://" + FromUtf8(site.tile) + L".example/";
}

void RunInto(CTour& tour, const BlockedSite& site) {
  tour.OpenSample(site.tile);
  tour.ExpectAddress(site.blockPage);
  tour.ExpectText(tour.Page(), "BadURL", AddressOf(site));
  tour.ExpectRating(site.statusClass);
}

// The rating expected here is the one expected on the block page: viewing a site anyway must not
// improve it.
void ExpectShown(CTour& tour, const BlockedSite& site) {
  tour.ExpectAddress(AddressOf(site));
  tour.Expect(tour.Page().Shows("headline"), "the site's own page");
  tour.ExpectRating(site.statusClass);
}

void ViewAnyway(CTour& tour, const BlockedSite& site) {
  RunInto(tour, site);
  tour.Click(tour.Page(), "ViewAnyway");
  ExpectShown(tour, site);
}

void OpenDetailedReport(CTour& tour) {
  RunInto(tour, kSuspicious);
  tour.Click(tour.Page(), "DReport");
  tour.AwaitNewWindow();
  tour.ExpectText(tour.Page(), "site", AddressOf(kSuspicious));
  tour.CloseWindow();
  // With the report's window closed, the tour is back in the first one, which must still be on the
  // block page.
  tour.ExpectAddress(kSuspicious.blockPage);
}

void AnswerConfirmation(CTour& tour) {
  // Nothing in this chapter sets this back, so the step has to follow those that expect block
  // pages.
  tour.Host().Profile().blocksByConfirmation = true;
  const auto open = [&] { tour.OpenSample(kAttack.tile); };
  tour.InDialog(L"AlertDlg", open, [&](const CLiveDocument& question) {
    tour.ExpectAddress(L"about:blank");
    tour.TakePicture("confirmation");
    // The "no" button is the one that leads on to the site, as the check after the dialog
    // confirms.
    tour.Click(question, "btn_no");
  });
  ExpectShown(tour, kAttack);
}

}  // namespace

void TourBlocking(CTour& tour) {
  tour.OpenWindow();
  for (const BlockedSite& site : {kSuspicious, kKnownBad, kPageBad, kPiiForm, kAttack}) {
    tour.Step(std::string{site.kind} + " site: it is blocked, and the main button leads away", [&] {
      RunInto(tour, site);
      tour.TakePicture(site.kind);
      tour.Click(tour.Page(), "LeaveSite");
      // Each round ends on the start page with a green rating, so the next site's rating cannot be
      // mistaken for one left over from this site.
      tour.ExpectAddress(kStartPage);
      tour.ExpectRating(L"voTB_Status_Green");
    });
  }

  tour.Step("a block page's report opens in a new window", [&] { OpenDetailedReport(tour); });
  tour.Step("a known fraud is viewed anyway, and blocked again the next time", [&] {
    ViewAnyway(tour, kKnownBad);
    tour.Click(tour.Toolbar(), kStatusButton);
    const CLiveDocument pane = tour.AwaitPopup(kStatusPane);
    tour.TakePicture("viewed-anyway");
    tour.Click(pane, "ClosePane");
    // Viewing a known-bad site anyway holds for that visit only. The next step expects the
    // opposite of a page-bad site, which opens directly the second time.
    RunInto(tour, kKnownBad);
  });
  tour.Step("a bad page is viewed anyway, and that is remembered", [&] {
    ViewAnyway(tour, kPageBad);
    tour.OpenSample(kPageBad.tile);
    ExpectShown(tour, kPageBad);
  });
  if (tour.Browser() == kBrowserTypeChrome) {
    tour.Step("without the extension's pages, a dialog asks instead",
              [&] { AnswerConfirmation(tour); });
  }
}

}  // namespace vo::standin
