/*
 * Visits sample sites of different ratings and compares the toolbar's status with what the status
 * pane says, then follows the pane's buttons to the full report and to the dialog for reporting a
 * site. The first step opens the window that all others use, and the last two depend on the site
 * left open in it.
 */
#include "platform/program/tour/Chapters.h"
#include "support/Encoding.h"

namespace vo::standin {
namespace {

CLiveDocument OpenPane(CTour& tour) {
  tour.Click(tour.Toolbar(), kStatusButton);
  return tour.AwaitPopup(kStatusPane);
}

void ClosePane(CTour& tour, const CLiveDocument& pane) {
  tour.Click(pane, "ClosePane");
  // Waiting for the pane to be gone keeps the next AwaitPopup from finding the old one.
  tour.Await("the status pane to close", [&] { return !pane.IsOpen(); });
}

// The tile serves as sample name, part of the address and start of the domain: "news" must show as
// news.example in the pane. The name titles both the step and its picture.
void ShowRatedSite(CTour& tour, const char* tile, std::wstring_view statusClass,
                   const std::string& name) {
  tour.Step(name + " site: the toolbar shows its rating, and the status pane explains it", [&] {
    tour.OpenSample(tile);
    tour.ExpectAddress(FromUtf8(tile));
    tour.ExpectRating(statusClass);
    const CLiveDocument pane = OpenPane(tour);
    tour.ExpectText(pane, "Domain", FromUtf8(tile) + L".example");
    tour.TakePicture(name);
    ClosePane(tour, pane);
  });
}

void ShowLateWarning(CTour& tour) {
  tour.OpenSample("videos");
  // The pane is awaited without a click on the status button, since it has to open by itself. The
  // address must still be the site's own, so the page was not replaced by a block page.
  const CLiveDocument pane = tour.AwaitPopup(kStatusPane);
  tour.ExpectRating(L"voTB_Status_Red");
  tour.ExpectAddress(L"videos.example");
  tour.TakePicture("warning");
  ClosePane(tour, pane);
}

void OpenFullReport(CTour& tour) {
  tour.GoTo(L"downloads.example");
  tour.Click(OpenPane(tour), "FullReport");
  tour.AwaitNewWindow();
  tour.ExpectText(tour.Page(), "site", L"downloads.example");
  tour.TakePicture("full-report");
  // Closing the report returns to the window on downloads.example, where ReportSite carries on
  // without opening a page itself.
  tour.CloseWindow();
}

void ReportSite(CTour& tour) {
  const auto open = [&] { tour.Click(OpenPane(tour), "ReportSite"); };
  tour.InDialog(L"ReportSiteDlg", open, [&](const CLiveDocument& dialog) {
    tour.ExpectText(dialog, "urlsubmit", L"downloads.example");
    tour.TakePicture("report");
    tour.Expect(GetForegroundWindow() == dialog.TopWindow(), "the dialog to have the keyboard");
    tour.Click(dialog, "SubmitBtn");
    // The dialog is closed only after the success view appears, so that the report has gone
    // through before the records are read.
    tour.Await("thanks for the report", [&] { return dialog.Shows("Succeeded"); });
    tour.TakePicture("report-sent");
    tour.Click(dialog, "CloseBtn");
  });
  const auto reports = probe::Records("host.SubmitReport");
  // Exactly one record is required, so a report sent twice fails as well.
  tour.Expect(reports.size() == 1 && Contains(reports[0], L"downloads.example"),
              "the host to get one report of the site");
}

}  // namespace

void TourRatings(CTour& tour) {
  tour.Step("the browser opens on the start page", [&] {
    tour.OpenWindow();
    tour.ExpectRating(L"voTB_Status_Green");
    tour.TakePicture("start");
  });

  ShowRatedSite(tour, "news", L"voTB_Status_Green", "safe");
  ShowRatedSite(tour, "bank", L"voTB_Status_TSecured", "secured");
  // In Chrome, web protection vouches for a site that has not been tested.
  const bool isVouchedFor = tour.Browser() == kBrowserTypeChrome;
  // The same untested site is green in Chrome and gray in the other browsers.
  ShowRatedSite(tour, "blog", isVouchedFor ? L"voTB_Status_Green" : L"voTB_Status_Gray",
                "untested");
  ShowRatedSite(tour, "downloads", L"voTB_Status_Warn", "caution");

  tour.Step("an attack on a loaded page opens the status pane by itself",
            [&] { ShowLateWarning(tour); });
  tour.Step("the full report opens in a new window", [&] { OpenFullReport(tour); });
  tour.Step("a site is reported as wrongly rated", [&] { ReportSite(tour); });
}

}  // namespace vo::standin
