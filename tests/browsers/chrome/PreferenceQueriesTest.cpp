#include <gtest/gtest.h>

#include "browsers/chrome/PreferenceQueries.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace vo {
namespace {

TEST(PreferenceQueries, ReadsAnExtensionsStateInBothWays) {
  const struct {
    std::wstring_view block;
    ChromeExtensionState state;
    std::optional<bool> disabled;
  } cases[] = {
      {LR"({"state":1})", kChromeExtStateEnabled, false},
      {LR"({"disable_reasons":5,"state":0})", kChromeExtStateDisabledByUser, true},
      {LR"({"disable_reasons":0x11,"state":0})", kChromeExtStateDisabledByUser, true},
      {LR"({"disable_reasons":4,"state":0})", kChromeExtStateDisabled, true},
      {LR"({"disable_reasons":[1],"state":0})", kChromeExtStateDisabled, true},
      {LR"({"disable_reasons":"1","state":0})", kChromeExtStateDisabled, true},
      {LR"({"install_state":1,"state":0})", kChromeExtStateDisabled, true},
      {L"{\"state\":0,\"version\":1}\r\n", kChromeExtStateDisabled, true},
      {LR"({"state":0},"1)", kChromeExtStateDisabled, true},
      {LR"({"state":2})", kChromeExtStateUnrecognized, true},
      {LR"({"state":10})", kChromeExtStateUnrecognized, false},
      {LR"({"install_state":1})", kChromeExtStateNone, std::nullopt},
  };
  for (const auto& [block, state, disabled] : cases) {
    EXPECT_EQ(ExtensionStateOf(block), state) << ToUtf8(block);
    EXPECT_EQ(IsDisabledIn(block), disabled) << ToUtf8(block);
  }
}

// One member or bracket to a line, and `colon` in place of each colon. The text has none of these
// marks inside a string.
std::wstring Indented(std::wstring_view compact, std::wstring_view step, std::wstring_view lineEnd,
                      std::wstring_view colon) {
  std::wstring text;
  size_t depth = 0;
  const auto breakLine = [&] {
    text += lineEnd;
    for (size_t level = 0; level < depth; ++level) text += step;
  };
  for (const wchar_t mark : compact) {
    if (mark == L'{') ++depth;
    if (mark == L'}') --depth;
    if (mark == L'}') breakLine();
    text += mark == L':' ? colon : std::wstring_view{&mark, 1};
    if (mark == L'{' || mark == L',') breakLine();
  }
  return text;
}

TEST(PreferenceQueries, AnExtensionsStateDoesNotDependOnTheIndentation) {
  for (const std::wstring after : {L"}}", L"},\"z\":1}", L",\"z\":1}}"}) {
    const std::wstring compact =
        LR"({"extensions":{"settings":{"on":{"m":{},"state":1},)"
        LR"("bare":{},"off":{"state":0,"disable_reasons":1}})" +
        after;
    for (const wchar_t* step : {L"", L" ", L"  ", L"   ", L"    ", L"\t"}) {
      for (const wchar_t* lineEnd : {L"", L"\n", L"\r\n", L"\r", L"\n\n"}) {
        for (const wchar_t* colon : {L":", L": ", L" : ", L"\t:"}) {
          const std::wstring text = Indented(compact, step, lineEnd, colon);
          SCOPED_TRACE(ToUtf8(text));
          const auto blockOf = [&](const wchar_t* id) {
            return GetExtensionBlockText(text, id).value_or(LR"({"state":"missing"})");
          };
          EXPECT_TRUE(IsPreferencesCandidate(text));
          EXPECT_EQ(ExtensionStateOf(blockOf(L"on")), kChromeExtStateEnabled);
          EXPECT_EQ(ExtensionStateOf(blockOf(L"bare")), kChromeExtStateNone);
          EXPECT_EQ(ExtensionStateOf(blockOf(L"off")), kChromeExtStateDisabledByUser);
          EXPECT_EQ(IsDisabledIn(blockOf(L"on")), false);
          EXPECT_EQ(IsDisabledIn(blockOf(L"off")), true);
        }
      }
    }
  }
}

TEST(PreferenceQueries, ACandidateHasItsThreeKeysInOrder) {
  EXPECT_TRUE(IsPreferencesCandidate(LR"("extensions": "settings": "state":)"));
  EXPECT_FALSE(IsPreferencesCandidate(LR"("settings": "extensions": "state":)"));
  EXPECT_FALSE(IsPreferencesCandidate(LR"("extensions": "state": "settings":)"));
  EXPECT_TRUE(IsPreferencesCandidate(L"\"extensions\" : \"settings\"\t: \"state\"\r\n:"));
}

TEST(PreferenceQueries, TheProviderIsNamedWithinTenLinesOfTheFirstIcon) {
  const std::wstring icon = LR"(  "icon_url": "https://a.example/",)";
  const std::wstring name = LR"(  "name": "Ours",)";
  const auto lines = [](size_t count) {
    return ReplaceAll(std::wstring(count, L'\n'), L"\n", L"\r\n");
  };
  const std::pair<std::wstring, bool> cases[] = {
      {icon + lines(1) + name, true},
      {icon + lines(10) + name + lines(1), true},
      {icon + lines(1) + LR"("name": "Theirs")" + lines(1) + name, true},
      {icon + lines(11) + name, false},
      {icon + lines(11) + icon + lines(1) + name, false},
      {icon + name + lines(1), false},
      {name + lines(1) + name, false},
      {icon + lines(1) + ToLower(name), false},
      {icon + lines(1) + LR"("short_name": "Ours")", false},
  };
  for (const auto& [text, named] : cases) {
    EXPECT_EQ(NamesDefaultSearchProvider(text, L"Ours"), named) << ToUtf8(text);
  }
}

TEST(PreferenceQueries, TheFirstActiveNewTabOverrideDecides) {
  const std::pair<std::wstring_view, bool> cases[] = {
      {LR"([{"active":false,"entry":"x"},{"active":true,"entry":"$1"}])", true},
      {LR"([7,[],{"active":1,"entry":"x"},{"active":true},"$2"])", true},
      {LR"([{"active":true,"entry":"x"},{"active":true,"entry":"$1"}])", false},
      {LR"([{"entry":"$1"}])", false},
      {LR"(["$1/"])", false},
      {LR"("$1")", false},
      {LR"(["$1")", false},
  };
  for (const auto& [overrides, own] : cases) {
    std::wstring text =
        ReplaceAll(LR"({"extensions":{"chrome_url_overrides":{"newtab":$}}})", L"$", overrides);
    text = ReplaceAll(text, L"$1",
                      L"chrome-extension://kdmhpnaefclgiobjjcakdfemopinhbge/homePageRedirect.html");
    text = ReplaceAll(text, L"$2",
                      L"chrome-extension://bnjhcgaplkfmeoidhjcbpmlafkogndie/homePageRedirect.html");
    EXPECT_EQ(HasOwnNewTabOverride(text), own) << ToUtf8(overrides);
  }
  EXPECT_FALSE(HasOwnNewTabOverride(LR"({"extensions":[1]})"));
}

}  // namespace
}  // namespace vo
