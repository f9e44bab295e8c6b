#include <gtest/gtest.h>

#include "runtime/text/UrlHelpers.h"
#include "runtime/text/UrlParameter.h"

namespace vo {
namespace {

TEST(UrlHelpersTest, AnAddressIsReducedToItsSite) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"http://p.q/", L"p.q"},
      {L"https://user@WWW.p.q:8/a.b?c.d", L"p.q"},
      {L"http://a.b.p.q", L"b.p.q"},
      {L"http://p.ab.cd", L"p.ab.cd"},
      {L"http://www.p.ab.cd", L"p.ab.cd"},
      {L"http://example.de", L"example.de"},
      {L"http://www.example.de", L"example.de"},
      {L"http://www.q", L"q"},
      {L"http://x.www.p.q", L"p.q"},
      {L"http://a.www.c.d.e", L"www.c.d.e"},
      {L"http://a..b.c", L"b.c"},
      {L"http://single.", L"single."},
      {L"http://%70.q", L"p.q"},
      {L"about:a.b.c", L"b.c"},
  };
  for (const auto& [url, expected] : cases) {
    std::wstring domain;
    EXPECT_EQ(GetRegistrableDomain(url, domain), S_OK) << url;
    EXPECT_EQ(domain, expected) << url;
  }
}

TEST(UrlHelpersTest, WhatIsNoAddressHasNoSite) {
  std::wstring domain = L"preset";
  EXPECT_EQ(GetRegistrableDomain(L"no scheme", domain), E_FAIL);
  EXPECT_EQ(domain, L"");
  EXPECT_EQ(GetRegistrableDomain(nullptr, domain), E_INVALIDARG);
  EXPECT_FALSE(CrackUrlNoThrow(nullptr));
}

TEST(UrlHelpersTest, AParameterIsShortenedByWholeCharacters) {
  const struct {
    const wchar_t* text;
    size_t room;
    const wchar_t* escaped;
  } cases[] = {
      {L"a%20 &=#+", 99, L"a%2520%20%26%3D%23%2B"},
      {L"a/b", 5, L"a%2Fb"},
      {L"a/b", 3, L"a"},
      {L"\u20AC\u20AC", 17, L"%E2%82%AC"},
      {L"a\U0001F600", 13, L"a%F0%9F%98%80"},
      {L"a\U0001F600", 12, L"a"},
  };
  for (const auto& [text, room, escaped] : cases) {
    EXPECT_EQ(EncodeUrlParameter(text, kLongestProductUrl - room), escaped);
  }
  EXPECT_EQ(EncodeUrlParameter(L"a", 300), L"");
}

}  // namespace
}  // namespace vo
