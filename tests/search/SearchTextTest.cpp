#include <random>
#include <regex>

#include <gmock/gmock.h>

#include "search/text/SearchEscape.h"
#include "search/text/SearchUrl.h"
#include "search/text/SuggestionMarkup.h"
#include "search/text/SuggestionReply.h"
#include "search/text/UrlUnescape.h"
#include "support/Encoding.h"
#include "tests/support/AllocationFault.h"

namespace vo {
namespace {

using Suggestions = std::vector<std::wstring>;

std::wstring Repeat(std::wstring_view piece, size_t times) {
  std::wstring text;
  while (times-- > 0) text += piece;
  return text;
}

TEST(SearchTerms, AreEscapedAndTidiedAsThePartnerExpects) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"a<b", L"a%26lt%3bb"},
      {L"x & y", L"x%20%26%20y"},
      {L"!'()*-._~", L"!'()*-._~"},
      {L"\t\"#%+=?@{ü", L"%09%22%23%25%2b%3d%3f%40%7b%c3%bc"},
      {L"A\\B", L"A%5cB"},
      {L"Site:Ab\\Cd:E", L"site:Ab/Cd:E"},
      {L"a/./b/../c/.", L"a/c/"},
      {L"x:a/../../b", L"x:../b"},
      {L"../a/.b/...", L"../a/.b/..."},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeSearchTerms(text), escaped);
  EXPECT_TRUE(EscapeSearchTerms(std::wstring(2084, L'a')));
  EXPECT_FALSE(EscapeSearchTerms(std::wstring(2082, L'a') + L' '));
}

std::wstring Call(std::wstring_view argument) {
  return L"suggestCallBack(" + std::wstring{argument} + L");";
}

TEST(SuggestionReplies, GiveTheirSuggestionsOrTheirFault) {
  const std::pair<std::wstring, SuggestionReply> cases[] = {
      {LR"(suggestCallBack(["a",["abc","<span class=x>ab</span>d"]]);)",
       Suggestions{L"abc", L"abd"}},
      {Call(LR"(["q",[1,true,null,"<span a></span>"]])"),
       Suggestions{L"1", L"true", L"", L"<span a></span>"}},
      {L"", ReplyFault::kEmpty},
      {LR"(["no call",["a"]])", ReplyFault::kEmpty},
      {LR"(suggestCallBack(["a",["cut)", ReplyFault::kEmpty},
      {L"<html>", ReplyFault::kEmpty},
      {Call(L"<html>"), ReplyFault::kBadFormat},
      {Call(LR"({"a":1})"), ReplyFault::kBadFormat},
      {Call(Repeat(L"[", 500'000)), ReplyFault::kBadFormat},
      {Call(LR"(["a",["b"],[]])"), ReplyFault::kNoSuggestions},
      {Call(LR"(["a",[]])"), ReplyFault::kNoSuggestions},
      {Call(LR"(["a","b"])"), ReplyFault::kNoSuggestions},
      {Call(LR"([])"), ReplyFault::kNoSuggestions},
      {Call(LR"(["a",["b",["c"]]])"), ReplyFault::kNotText},
  };
  for (const auto& [body, reply] : cases) EXPECT_EQ(ParseSuggestionReply(body), reply) << body;
}

TEST(SuggestionReplies, AreUnwrappedExactlyAsTheirPatternsWould) {
  const auto compare = [](auto unwrap, const wchar_t* pattern, const Suggestions& pieces) {
    const std::wregex expression{pattern};
    std::mt19937 random{1};
    for (int round = 0; round < 4000; ++round) {
      std::wstring text;
      for (auto count = random() % 12; count > 0; --count) text += pieces[random() % pieces.size()];
      ASSERT_EQ(unwrap(text), std::regex_replace(text, expression, L"$1")) << text;
    }
  };
  compare([](std::wstring_view text) { return FromUtf8(UnwrapScriptCalls(text)); },
          L"suggestCallBack\\(([^\r]+[^)]+)\\);",
          {L"suggestCallBack(", L");", L")", L";", L"\r", L"a", L"a"});
  compare(UnwrapSpans, L"<span[^>]+>([^<]+)</span>",
          {L"<span", L"<span a>", L"</span>", L">", L"<", L"a", L"a"});
}

// In quadratic time, any of these would run into the test's time limit.
TEST(SuggestionReplies, OfAnyLengthAreScannedOnce) {
  for (const wchar_t* piece :
       {L"suggestCallBack(", L"suggestCallBack(a\r", L"<span", L"<span a>"}) {
    const std::wstring text = Repeat(piece, 500'000);
    EXPECT_TRUE(UnwrapSpans(FromUtf8(UnwrapScriptCalls(text))) == text);
  }
}

TEST(SuggestionItems, MarkTheTypedWordsAndCarryTheRestAsText) {
  EXPECT_EQ(BuildItemHtml(L"car cat scar", 3, L"ca  car", std::nullopt),
            L"<DIV id=\"voSBSuggestion3\" type=\"suggestion\" class=\"\">"
            L"<A href=\"car cat scar\" class=\"voSBSuggestion\">"
            L"<SPAN class=\"voSBTextHighlighted\">car</SPAN> "
            L"<SPAN class=\"voSBTextHighlighted\">ca</SPAN>t scar</A></DIV>");
  EXPECT_EQ(BuildItemHtml(L"<b>&\"'", 0, L"<b", 0),
            L"<DIV id=\"voSBSuggestion0\" type=\"suggestion\" class=\"1\">"
            L"<A href=\"&lt;b&gt;&amp;&quot;&#39;\" class=\"voSBSuggestion\">"
            L"<SPAN class=\"voSBTextHighlighted\">&lt;b</SPAN>&gt;&amp;&quot;&#39;</A></DIV>");
  EXPECT_THAT(BuildItemHtml(L"a", 1, L"", 0), testing::HasSubstr(L"class=\"0\""));

  // A label ends at 256 characters, or before a character that would not fit whole.
  for (const size_t before : {254, 255}) {
    const std::wstring text = std::wstring(before, L'a') + L"\U0001F600b";
    const std::wstring label = before == 254 ? text.substr(0, 256) : std::wstring(255, L'a');
    const std::wstring markup = BuildItemHtml(text, 0, L"", std::nullopt);
    EXPECT_THAT(markup, testing::HasSubstr(L"href=\"" + text + L"\""));
    EXPECT_THAT(markup, testing::HasSubstr(L">" + label + L"</A>")) << before;
  }
}

std::optional<std::wstring> Unescape(std::wstring_view text) {
  UnescapedText unescaped;
  const std::optional<std::wstring_view> result = UnescapeUrl(text, unescaped);
  return result ? std::optional{std::wstring{*result}} : std::nullopt;
}

TEST(Unescaping, IsStrictAndBounded) {
  EXPECT_EQ(Unescape(L"a%20%41%62%E4%b8%AD"), L"a Ab中");
  EXPECT_EQ(Unescape(std::wstring(255, L'a')), std::wstring(255, L'a'));
  for (const std::wstring& text :
       Suggestions{L"", L"a%", L"a%2", L"%2g", L"%00", Repeat(L"a", 256)}) {
    EXPECT_EQ(Unescape(text), std::nullopt) << text;
  }

  UnescapedText untouched;
  untouched.fill(L'x');
  EXPECT_EQ(UnescapeUrl(L"", untouched), std::nullopt);
  EXPECT_EQ(UnescapeUrl(L"a%", untouched), std::nullopt);
  EXPECT_EQ(untouched.back(), L'x');
  EXPECT_EQ(untouched.front(), L'x');
}

// Every address that a window shows comes through here.
TEST(Unescaping, TakesNothingFromTheHeapForAnAddressThatABrowserTakes) {
  const std::wstring host = Repeat(L"%E4%b8%AD", 60) + Repeat(L"a", 70);
  const std::wstring longest = Repeat(L"中", 694) + L"a";  // 2083 bytes and the terminator
  const std::wstring longer = longest + L"a";
  UnescapedText unescaped;
  std::optional<std::wstring_view> results[3];
  uint32_t allocations = 0;
  {
    const CAllocationFault counter{UINT32_MAX};
    results[0] = UnescapeUrl(host, unescaped);
    results[1] = UnescapeUrl(longest, unescaped);
    allocations = counter.AllocationCount();
  }
  {
    const CAllocationFault fault;
    results[2] = UnescapeUrl(longer, unescaped);
    EXPECT_TRUE(fault.HasStruck());
  }
  EXPECT_EQ(allocations, 0U);
  EXPECT_EQ(results[0], Repeat(L"中", 60) + Repeat(L"a", 70));
  EXPECT_EQ(results[1], std::nullopt);
  EXPECT_EQ(results[2], std::nullopt);
}

TEST(ResultsPages, AreToldFromAnEnginesOtherPages) {
  using enum SearchEngineKind;
  const struct {
    const wchar_t* address;
    SearchUrlClass expected;
    bool flag = true;
  } cases[] = {
      {L"https://google.example/search?q=a", {kEngineGoogle, true}},
      {L"https://www.%67oogle.example/?aq=", {kEngineGoogle, true}},
      {L"https://www.google.example/", {kEngineNone, true}},
      {L"https://maps.google.example/?q=a", {}},
      {L"https://translate.google.example/?q=a", {kEngineGoogle, true}},
      {L"https://translate.google.example/?q=a", {}, false},
      {L"https://www.GOOGLE.example/?q=a", {}},
      {L"ftp://www.google.example/?q=a", {}},
      {L"https://www.google.example:99999/search?q=a", {kEngineGoogle, true}},
      {L"https://a.example/www.google.example/?q=a", {}},
      {L"https://www.bing.example/search?q=a", {kEngineMicrosoft, true}},
      {L"https://www.bing.example/MAPS/?q=a", {}},
      {L"https://money.msn.example/?q=a", {}},
      {L"https://search.yahoo.example/?p=abcdef", {kEngineYahoo, true, true}},
      {L"https://search.yahoo.example/?p=abcdefg", {kEngineYahoo, true}},
      {L"https://search.yahoo.example/?q=a", {kEngineNone, true}},
      {L"https://mail.yahoo.example/?p=a", {}},
      {L"https://search.talvor.example/web?q=a", {kEngineRud, true}},
      {L"https://www.rud.example/web?q=&q=a", {kEngineNone, true}},
      {L"no address", {}},
  };
  for (const auto& [address, expected, flag] : cases) {
    EXPECT_EQ(ClassifySearchUrl(address, flag), expected) << address;
  }
}

}  // namespace
}  // namespace vo
