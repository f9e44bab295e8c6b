#include <gtest/gtest.h>

#include "browsers/chrome/PreferenceScanner.h"
#include "support/Encoding.h"

namespace vo {
namespace {

constexpr auto kNone = std::nullopt;

TEST(PreferenceScanner, WhatFollowsABlockDecidesItsEnd) {
  const struct {
    std::wstring_view text;
    wchar_t open;
    std::optional<size_t> end;
  } cases[] = {
      {LR"({"a":{"b":1}},"x")", L'{', 15},
      {LR"({"a":{"b":1}}})", L'{', 13},
      {L"{}\r\n", L'{', 2},
      {L"{}\n  }", L'{', kNone},
      {L"{}\n   }", L'{', 2},
      {LR"({} ,"x")", L'{', kNone},
      {L"{}", L'{', kNone},
      {L"{{},", L'{', kNone},
      {L"x [[1],{]]", L'[', 9},
      {L"][],", L'[', kNone},
      {L"(),", L'(', kNone},
      {L"", L'{', kNone},
      {LR"({"a":"}"},)", L'{', 11},
      {LR"({"a":"\"{"},)", L'{', 13},
      {LR"({"a":"\\"},)", L'{', 12},
      {LR"({"a":"},\)", L'{', kNone},
  };
  for (const auto& [text, open, end] : cases) {
    EXPECT_EQ(FindMatchingBracket(text, 0, open), end) << ToUtf8(text);
  }
}

TEST(PreferenceScanner, AnObjectMustEndInsideTheText) {
  EXPECT_EQ(FindBlockEnd(LR"( {},"a")", 1), (TextBlock{1, 5}));
  EXPECT_EQ(FindBlockEnd(LR"( {},")", 1), kNone);
  EXPECT_EQ(FindBlockEnd(L"{}}", 7), kNone);
}

TEST(PreferenceScanner, TakesTheValueOfAWholeKey) {
  const std::pair<std::wstring_view, std::optional<std::wstring_view>> cases[] = {
      {LR"({"install_state":2,"state":1})", L"1"},
      {LR"({"state_of":2,"state":1})", L"1"},
      {LR"({"kind":"state","state":0})", L"0"},
      {LR"({"a\"state":2,"state":0})", L"0"},
      {LR"("state" : 1 ,)", L"1"},
      {L"\"state\": 1\r\n", L"1"},
      {LR"({"state":"a}b"})", LR"("a}b")"},
      {LR"({"state":"a,b","x":1})", LR"("a,b")"},
      {LR"({"state":[1], "x":0})", L"[1],"},
      {LR"({"state": {"a":1}})", LR"({"a":1})"},
      {L"{\"state\":\t[1], \"x\":0}", L"[1],"},
      {L"{\"state\"\r\n:\r\n1}", L"1"},
      {LR"({"state":1)", kNone},
      {LR"({"state":)", kNone},
      {LR"({"State":1})", kNone},
  };
  for (const auto& [text, value] : cases) {
    size_t position = 0;
    EXPECT_EQ(GetMemberValue(text, L"state", position), value) << ToUtf8(text);
  }
}

TEST(PreferenceScanner, MovesThePositionOnlyToAMemberThatItFinds) {
  constexpr std::wstring_view kText = LR"({"a":1,"a":2})";
  size_t position = 2;
  EXPECT_EQ(GetMemberText(kText, L"a", position), LR"("a":1)");
  EXPECT_EQ(position, 1U);
  position = 3;
  EXPECT_EQ(GetMemberText(kText, L"a", position), LR"("a":2)");
  EXPECT_EQ(position, 7U);
  EXPECT_EQ(GetMemberText(kText, L"b", position), kNone);
  EXPECT_EQ(GetMemberText(kText, L"", position), kNone);
  EXPECT_EQ(position, 7U);
}

TEST(PreferenceScanner, FindsOnlyTheExtensionsOwnBlock) {
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {
      {LR"("id":{"n":1})", LR"({"n":1})"},
      {LR"("id":{"n":1},"b":{})", LR"({"n":1},")"},
      {LR"("a":{"needs":"id","m":{}},"id":{"n":1})", LR"({"n":1})"},
      {LR"("a":{"id":{}},"id":{"n":1})", LR"({"n":1})"},
      {LR"("a":"id","idx":{},"id":{"n":1})", LR"({"n":1})"},
      {LR"("a":{"name":"}}"},"id":{"n":"{"})", LR"({"n":"{"})"},
      {LR"("id":null,"b":{})", L""},
      {LR"("ID":{})", L""},
  };
  for (const auto& [settings, expected] : cases) {
    const std::wstring text =
        LR"({"id":{},"extensions":{"settings":{)" + std::wstring{settings} + LR"(},"id":{}}})";
    const TextBlock block = FindExtensionBlock(text, L"id").value_or(TextBlock{});
    EXPECT_EQ(text.substr(block.start, block.end - block.start), expected) << ToUtf8(settings);
  }
}

TEST(PreferenceScanner, FindsTheLastExtensionOfAFileIndentedWithLineFeeds) {
  constexpr std::wstring_view kText =
      L"{\n  \"extensions\": {\n    \"settings\": {\n      \"other\": {\n        \"state\": 0\n    "
      L"  },"
      L"\n      \"ours\": {\n        \"state\": 1\n      }\n    }\n  }\n}\n";
  const size_t settings = kText.find(L'{', kText.find(L"\"settings\""));
  EXPECT_EQ(FindBlockEnd(kText, settings), kNone) << "by every second character after it";
  const TextBlock block = FindExtensionBlock(kText, L"ours").value_or(TextBlock{});
  EXPECT_EQ(kText.substr(block.start, block.end - block.start),
            L"{\n        \"state\": 1\n      }");
}

}  // namespace
}  // namespace vo
