#include <gtest/gtest.h>

#include "controller/instance/SearchBoxDecision.h"

namespace vo {
namespace {

TEST(SearchBoxDecision, WeighsTheUsersValuesAgainstTheInstallers) {
  using Installed = InstalledSearchBoxValues;
  constexpr auto kNone = std::nullopt;
  constexpr StoredDword kMissing{};
  constexpr StoredDword kBroken{kNone, true};
  constexpr SearchBoxDecision kShown{true, true};
  constexpr SearchBoxDecision kHidden{true, false};
  const struct {
    const char* what;
    BrowserType browser;
    UserSearchBoxValues user;
    std::optional<Installed> installed;
    std::optional<SearchBoxDecision> expected;
  } cases[] = {
      {"own value, IE", kBrowserTypeIE, {1, {0}, {1}, {0}}, kNone, kShown},
      {"own value, Chrome", kBrowserTypeChrome, {1, {1}, {1}, {0}}, kNone, kHidden},
      {"own value broken", kBrowserTypeIE, {1, kMissing, kBroken, {1}}, kNone, kHidden},
      {"Firefox has none", kBrowserTypeFirefox, {1, kMissing, {1}, {1}}, kNone, kHidden},
      {"older value on", kBrowserTypeFirefox, {1, {1}, kMissing, kMissing}, kNone, kShown},
      {"older value off",
       kBrowserTypeIE,
       {kNone, {0}, kMissing, kMissing},
       Installed{0, 1},
       kHidden},
      {"older value odd",
       kBrowserTypeIE,
       {kNone, {7}, kMissing, kMissing},
       Installed{0, 1},
       kShown},
      {"older value broken", kBrowserTypeIE, {1, kBroken, {1}, {1}}, kNone, kNone},
      {"half migrated", kBrowserTypeIE, {1, {1}, {1}, kMissing}, kNone, kNone},
      {"migrated, broken", kBrowserTypeIE, {1, {1}, kBroken, kBroken}, kNone, kNone},
      {"installer forbids",
       kBrowserTypeIE,
       {1, kMissing, {0}, {0}},
       Installed{1, 1},
       SearchBoxDecision{}},
      {"installer silent", kBrowserTypeIE, {1, kMissing, {1}, {0}}, Installed{kNone, 0}, kShown},
      {"installer enables", kBrowserTypeIE, {0, kMissing, {1}, {1}}, Installed{0, 0}, kHidden},
      {"installer shows", kBrowserTypeFirefox, {0, kMissing, {0}, {0}}, Installed{0, 1}, kShown},
      {"user still hides", kBrowserTypeIE, {0, kMissing, {0}, {1}}, Installed{0, 1}, kHidden},
  };
  for (const auto& [what, browser, user, installed, expected] : cases) {
    EXPECT_EQ(ChooseSearchBox(browser, user, installed), expected) << what;
  }
}

}  // namespace
}  // namespace vo
