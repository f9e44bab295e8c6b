#include "platform/common/SettingsEditor.h"
#include "platform/program/tour/Chapters.h"
#include "platform/setup/UserSettings.h"

namespace vo::standin {
namespace {

constexpr char kSearchSwitch[] = "SafeSearchOnOffImg";
constexpr char kRestartNotice[] = "restart_notifytext";

CLiveDocument OpenSettings(CTour& tour) {
  tour.Click(tour.Toolbar(), "voTB_Settings");
  return tour.AwaitPopup(L"SettingsPopup");
}

void TurnSearchBoxOff(CTour& tour) {
  const CLiveDocument popup = OpenSettings(tour);
  tour.Expect(popup.Attribute(kSearchSwitch, "state") == L"1", "the search box to be on");
  tour.Expect(!popup.Shows(kRestartNotice), "no notice yet");
  tour.TakePicture("opened");

  tour.Click(popup, kSearchSwitch);
  tour.Expect(popup.Attribute(kSearchSwitch, "state") == L"0", "the search box to be off");
  tour.Expect(popup.Shows(kRestartNotice), "the notice to restart");
  const bool chrome = tour.Browser() == kBrowserTypeChrome;
  tour.Expect(Settings().Dword(UserSettingsKey(),
                               chrome ? L"ShowSearchBox_Chrome" : L"ShowSearchBox_IE") == 0U,
              "the choice to be stored");
  tour.TakePicture("switched");
  tour.Press(VK_ESCAPE);
  tour.Await("the pop-up to close", [&] { return !popup.IsOpen(); });
}

}  // namespace

void TourSettings(CTour& tour) {
  tour.OpenWindow();
  if (tour.Browser() == kBrowserTypeFirefox) {
    tour.Step("the settings pop-up has its links, and no switches", [&] {
      const CLiveDocument popup = OpenSettings(tour);
      tour.Expect(popup.Shows("SearchSettingLink") && !popup.Shows(kSearchSwitch), "links alone");
      tour.TakePicture("opened");
    });
    return;
  }

  tour.Step("the search box is switched off in the settings pop-up",
            [&] { TurnSearchBoxOff(tour); });
  tour.Step("the next window has no search box", [&] {
    tour.OpenWindow();
    tour.Expect(!tour.Toolbar().Shows("voSBTextField"), "a toolbar without the search box");
    tour.TakePicture("next-window");
  });
}

}  // namespace vo::standin
