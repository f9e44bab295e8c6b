#include <gmock/gmock.h>

#include "support/Encoding.h"
#include "support/Format.h"
#include "support/Json.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

TEST(Addresses, AreCrackedWhereABrowserWouldCrackThem) {
  const auto describe = [](std::wstring_view text) -> std::wstring {
    const std::optional<CUrl> url = CrackUrl(text);
    if (!url) return L"refused";
    return Format(L"{}|{}|{}|{}|{}|{}|{}", url->scheme, url->userInfo, url->host,
                  url->port.value_or(0), url->path, url->query, url->fragment);
  };
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"https://u:p@Host.example:8080/a/b?x=1?#f#", L"https|u:p|Host.example|8080|/a/b|x=1?|f#"},
      {L"http://a.example", L"http||a.example|0|||"},
      {L"http://a.example#?x", L"http||a.example|0|||?x"},
      {L"http://good.example@x@evil.example/", L"http|good.example@x|evil.example|0|/||"},
      {L"http://evil.example\\@good.example/", L"http||evil.example|0|\\@good.example/||"},
      {L"http://evil.example?@good.example/", L"http||evil.example|0||@good.example/|"},
      {L"http://[::1]:81/", L"http||[::1]|81|/||"},
      {L"about:blank", L"about|||0|blank||"},
      {L"http://a.example:65536/", L"refused"},
      {L"http://a.example:x/", L"refused"},
      {L"a.example/?u=http://b.example", L"refused"},
      {L"", L"refused"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(describe(text), expected);
}

TEST(Addresses, GiveAQueryParameterByItsWholeName) {
  EXPECT_EQ(FindQueryParameter(L"subtype=a&TYPE=b=c&type=d", L"type"), L"b=c");
  EXPECT_EQ(FindQueryParameter(L"a=1&&flag", L"flag"), L"");
  EXPECT_EQ(FindQueryParameter(L"a=type=1", L"type"), std::nullopt);
}

TEST(Addresses, EscapeTextAsUtf8) {
  EXPECT_EQ(PercentEncode(L"a'ü /\U0001F600~", "/"), L"a%27%C3%BC%20/%F0%9F%98%80~");
  EXPECT_EQ(PercentDecode(L"%c3%BC+%2%zz%"), L"ü+%2%zz%");
}

TEST(Encoding, ReplacesWhatIsNotWellFormed) {
  EXPECT_EQ(FromUtf8("a\xC3\xBC\xE4\xB8\xAD\xF0\x9F\x98\x80"), L"aü中\U0001F600");
  EXPECT_EQ(FromUtf8("\xC3(\xE0\x80\xAF\xED\xA0\x80\xF0\x9F"), L"\uFFFD(\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf8(std::wstring{wchar_t{0xD83D}, L'a', wchar_t{0xDE00}}),
            "\xEF\xBF\xBD"
            "a\xEF\xBF\xBD");
}

TEST(Templates, NeverReadMoreThanTheirArguments) {
  EXPECT_EQ(FillTemplate(L"%s-%d-%s|%2%1%9|100%%|%n%", {L"%s", L"b"}), L"%s-b-|b%s|100%|%n%");
}

TEST(Json, RefusesNestingThatWouldExhaustTheStack) {
  EXPECT_TRUE(ParseJson("/* a comment */ [[1]]"));
  EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
}

}  // namespace
}  // namespace vo
