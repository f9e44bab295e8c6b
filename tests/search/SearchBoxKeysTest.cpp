#include <windows.h>

#include <gtest/gtest.h>

#include "search/box/SearchBoxKeys.h"

namespace vo {
namespace {

TEST(SearchBoxKeys, DependOnTheTextTheDropDownAndTheBrowser) {
  using enum KeyAction;
  using enum DropDownState;
  constexpr bool kDown = true;
  constexpr bool kUp = false;
  const struct {
    SearchBoxKey key;
    SearchBoxSituation box;
    KeyDecision expected;
  } cases[] = {
      {{VK_BACK, kDown}, {0}, {kCloseDropDown, true}},
      {{VK_BACK, kDown}, {3}, {kCloseDropDown}},
      {{VK_BACK, kDown}, {4}, {}},
      {{VK_DELETE, kDown}, {0}, {kCloseDropDown}},
      {{VK_TAB, kDown}, {5}, {kLeaveBox}},
      {{VK_NEXT, kDown}, {5}, {kNothing, true}},
      {{VK_F5, kDown}, {5}, {kKeepTextOverReload}},
      {{VK_RETURN, kDown}, {0}, {kSearch}},
      {{VK_RETURN, kDown}, {.enterArmed = false}, {}},
      {{'A', kDown}, {5}, {}},
      {{VK_RETURN, kUp}, {.enterArmed = false, .isChrome = true}, {kSearch}},
      {{VK_RETURN, kUp}, {5, kHidden}, {}},
      {{'A', kUp}, {2, kVisible}, {kCloseDropDown}},
      {{'A', kUp}, {3, kHidden}, {kSuggest}},
      {{VK_SPACE, kUp}, {5, kVisible}, {kSuggest}},
      {{VK_SPACE, kUp}, {5, kHidden}, {}},
      {{VK_ESCAPE, kUp}, {5, kHidden}, {kDismissDropDown}},
      {{VK_ESCAPE, kUp}, {5, kNone}, {kSuggest}},
      {{VK_F11, kUp}, {5, kVisible}, {kDismissDropDown}},
      {{VK_F11, kUp}, {5, kNone}, {}},
      {{VK_DOWN, kUp}, {1, kVisible}, {kSelectNext}},
      {{VK_UP, kUp}, {5, kVisible}, {kSelectPrevious}},
      {{VK_UP, kUp, true}, {5, kVisible}, {}},
      {{VK_DOWN, kUp}, {5, kHidden}, {}},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(DecideSearchBoxKey(row.key, row.box), row.expected) << "row " << &row - cases;
  }
}

}  // namespace
}  // namespace vo
