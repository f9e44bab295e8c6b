#include <gtest/gtest.h>

#include "offers/popup/OfferPages.h"

namespace vo {
namespace {

using enum OfferAction;

TEST(OfferPages, AnElementIsKnownByTheBeginningOfItsId) {
  EXPECT_EQ(ActionOf(L"yestooffer_ds2", true), kAcceptDefaultSearch);
  EXPECT_EQ(ActionOf(L"YestoOffer_D", true), std::nullopt);
  EXPECT_EQ(ActionOf(L"YestoOffer_HS", false), std::nullopt);
  EXPECT_EQ(ActionOf(L"NoThanks_SS", false), kDeclineSearchBox);
}

TEST(OfferPages, TheOffersChooseTheFirstPage) {
  const std::pair<OfferFlags, const wchar_t*> cases[] = {
      {1, L"page1"},
      {2, L"page2SSstandalone"},
      {4, L"page3HPstandalone"},
      {6, L"page2"},
      {7, L"page1"},
      {8, L"ChromeEnableAllPage"},
      {10, L"page2"},
      {16, nullptr},
  };
  for (const auto& [offers, page] : cases) {
    EXPECT_STREQ(FirstOfferPage(offers, kBrowserTypeIE), page) << offers;
  }
  EXPECT_STREQ(FirstOfferPage(7, kBrowserTypeChrome), L"page1SSstandalone");
}

TEST(OfferPages, AnAnswerLeadsToTheNextOfferThatThereIs) {
  const struct {
    OfferAction action;
    OfferFlags offers;
    const wchar_t* next;
  } cases[] = {
      {kAcceptSearchBox, 3, L"page2"},
      {kAcceptSearchBox, 5, L"page3"},
      {kAcceptSearchBox, 1, nullptr},
      {kDeclineSearchBox, 7, nullptr},
      {kDeclineDefaultSearch, 6, L"page3"},
      {kAcceptDefaultSearch, 3, nullptr},
      {kSkipAll, 6, nullptr},
  };
  for (const auto& each : cases) {
    EXPECT_STREQ(OfferPageAfter(each.action, each.offers, kBrowserTypeIE), each.next);
  }
  EXPECT_EQ(OfferPageAfter(kAcceptSearchBox, 7, kBrowserTypeChrome), nullptr);
}

}  // namespace
}  // namespace vo
