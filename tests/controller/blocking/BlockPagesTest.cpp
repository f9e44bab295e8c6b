#include <gtest/gtest.h>

#include "controller/blocking/BlockPages.h"
#include "controller/blocking/BlockState.h"

namespace vo {
namespace {

TEST(BlockPages, NameTheViewForEachReason) {
  const struct {
    uint32_t reason;
    const wchar_t* view;
  } cases[] = {
      {0x11, L"showsitepopnonesiteagenew"},
      {0x21, L"showsitepoplowsiteagenew"},
      {0x03, L"showsiteagenewonly"},
      {0x32, L"showsitepopnonesiteageyoung"},
      {0x22, L"showsitepoplowsiteageyoung"},
      {0x02, L"showsiteageyoungonly"},
      {0x10, L"showsitepopnoneonly"},
      {0x20, L"showsitepoplowonly"},
      {0x4C, L"default"},
  };
  for (const auto& [reason, view] : cases) EXPECT_STREQ(SiteAgeView(reason), view);
}

TEST(BlockPages, NoAddressGetsOutOfTheIssueLink) {
  EXPECT_EQ(
      ReportIssueLink(L"https://r.example/it's?u=", L"http://a.example/\\');x(\"<b>\n#&é"),
      L"https://r.example/it%27s?u=http:%2F%2Fa.example%2F%5C%27);x(%22%3Cb%3E%0A%23%26%C3%A9");
}

TEST(BlockPages, CutAndBreakLongAddresses) {
  EXPECT_EQ(DetailedReportLink(std::wstring(216, L'a') + L"b"),
            L"https://www.talvor.example/vo/detailedreport#" + std::wstring(216, L'a'));

  const std::wstring line(30, L'a');
  EXPECT_EQ(BreakIntoLines(line), line + L"\r\n");
  EXPECT_EQ(BreakIntoLines(line + line + L"b"), line + L"\r\n" + line + L"\r\nb\r\n");
}

TEST(BlockPages, FindChromesBodyOnlyBetweenBothMarks) {
  EXPECT_EQ(FindRedirectBody(L"</body><body id=\"RedirectBody\"><p>x</p></body>"), L"<p>x</p>");
  EXPECT_EQ(FindRedirectBody(L"</body><body id=\"RedirectBody\"><p>x</p>"), std::nullopt);
  EXPECT_EQ(FindRedirectBody(L"<body><p>x</p></body>"), std::nullopt);
}

TEST(BlockState, TellsOwnAddressesFromLookalikes) {
  CBlockState block;
  EXPECT_FALSE(block.IsBlockPageUrl(L"res://x/KNOWNBADREDIRECT.HTML")) << "without a base";
  block.SetBaseUrl(L"res://");
  EXPECT_TRUE(block.IsBlockPageUrl(L"RES://x/KnownBadRedirect.html"));
  EXPECT_FALSE(block.IsBlockPageUrl(L"http://a.example/res://KNOWNBADREDIRECT.HTML"));
  EXPECT_FALSE(block.IsBlockPageUrl(L"res://x/other.html"));
  EXPECT_FALSE(block.IsCancelledNavigationPageUrl(L"res://ieframe.dll/navcancl.htm"));

  block.Begin(kRatingKnownBad, L"http://bad.example/", 2);
  EXPECT_TRUE(block.IsChosenBlockPageUrl(L"res://x/knownbadredirect.html"));
  EXPECT_FALSE(block.IsChosenBlockPageUrl(L"res://x/PAGEBADREDIRECT.HTML"));
  EXPECT_TRUE(block.IsCancelledNavigationPageUrl(L"res://ieframe.dll/NavCancl.htm#x"));
  EXPECT_FALSE(block.IsCancelledNavigationPageUrl(L"http://a.example/navcancl.htm"));

  EXPECT_EQ(DetailedReportTarget(L"https://r.example/#http://a.example/#b"),
            L"http://a.example/#b");
  EXPECT_EQ(DetailedReportTarget(L"https://r.example/"), L"https://r.example/");
}

TEST(BlockState, HonoursViewAnywayOnlyWhileItsPageIsShown) {
  constexpr wchar_t kLink[] = L"https://www.talvor.example/vo/ViewAnyway?x";
  CBlockState block;
  block.Begin(kRatingKnownBad, L"http://bad.example/", 2);
  EXPECT_FALSE(block.IsViewAnywayUrl(kLink, kBrowserTypeIE)) << "the bad page may still be there";

  block.OnBlockPageFilled();
  block.OnOrdinaryNavigation(4);
  EXPECT_TRUE(block.IsViewAnywayUrl(kLink, kBrowserTypeIE))
      << "that navigation may come to nothing";
  EXPECT_FALSE(block.IsViewAnywayUrl(kLink, kBrowserTypeChrome));

  block.OnOrdinaryPage();
  EXPECT_FALSE(block.IsViewAnywayUrl(kLink, kBrowserTypeIE));
}

TEST(BlockState, APendingBlockGivesWayToALaterNavigationOnly) {
  CBlockState block;
  block.Begin(kRatingKnownBad, L"http://bad.example/", 2);
  block.ExpectConfirmation();
  block.OnOrdinaryNavigation(2);
  block.OnOrdinaryPage();
  EXPECT_TRUE(block.StandsForBlockedUrl());

  block.OnOrdinaryNavigation(3);
  EXPECT_FALSE(block.StandsForBlockedUrl());
  EXPECT_FALSE(block.IsConfirmationUrl(L"about:blank"));
}

}  // namespace
}  // namespace vo
