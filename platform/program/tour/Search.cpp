#include "platform/program/tour/Chapters.h"

namespace vo::standin {
namespace {

constexpr char kField[] = "voSBTextField";

CLiveDocument AwaitSuggestions(CTour& tour, std::wstring_view first) {
  const CLiveDocument dropDown = tour.AwaitPopup(L"SuggestionsWindow");
  tour.Await("the suggestions", [&] { return dropDown.Text("voSBSuggestion0") == first; });
  return dropDown;
}

void ExpectResults(CTour& tour, std::wstring_view query, std::wstring_view terms) {
  tour.ExpectAddress(query);
  tour.Expect(tour.Page().Attribute("terms", "value") == terms, "the terms on the results page");
  tour.Expect(!CLiveDocument::Find(L"SuggestionsWindow"), "the drop-down to have closed");
}

}  // namespace

void TourSearch(CTour& tour) {
  tour.OpenWindow();
  tour.Step("typing in the search box shows suggestions", [&] {
    tour.Type(tour.Toolbar(), kField, L"weather");
    AwaitSuggestions(tour, L"weather today");
    tour.TakePicture("suggestions");
  });
  tour.Step("a suggestion is picked with the keys, and searched for", [&] {
    tour.Press(VK_DOWN);
    tour.Press(VK_DOWN);
    tour.TakePicture("picked");
    tour.Press(VK_RETURN);
    ExpectResults(tour, L"q=weather%20near%20me&", L"weather near me");
    tour.Expect(tour.Toolbar().Attribute(kField, "value") == L"weather near me",
                "the terms in the box");
    tour.TakePicture("results");
  });
  tour.Step("a suggestion is clicked", [&] {
    tour.Type(tour.Toolbar(), kField, L"trains");
    tour.Click(AwaitSuggestions(tour, L"trains today"), "voSBSuggestion3");
    ExpectResults(tour, L"q=trains%20map&", L"trains map");
    // Chrome's box does not follow the page.
    const wchar_t* inBox = tour.Browser() == kBrowserTypeChrome ? L"trains" : L"trains map";
    tour.Expect(tour.Toolbar().Attribute(kField, "value") == inBox, "the page's terms in the box");
  });
}

}  // namespace vo::standin
