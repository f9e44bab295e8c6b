#include <array>

#include <gtest/gtest.h>

#include "guarantee/decision/OfferDecision.h"

namespace vo {
namespace {

TEST(OfferDecision, FollowsFromTheOccasionTheExtensionTheUsersAnswersAndTheSite) {
  constexpr auto kOn = kBGXFeatureEnabled;
  constexpr auto kDeclined = kBGXFeatureDeclined;
  constexpr BGXFeatureState kUnknown{3};
  constexpr Postponement kSpent{.count = 5};
  constexpr Postponement kWaiting{.count = 1, .due = false};

  constexpr std::array<uint32_t, 4> kSites{0, 1, 7, 3};
  const struct {
    BGXOfferFacts facts;
    std::array<uint32_t, 4> bySite;
  } rows[] = {
      {{.automatic = true, .extensionSetUp = true}, {2, 1, 0, 0}},
      {{.automatic = true, .extensionSetUp = true, .offer = {.count = 4}}, {2, 1, 0, 0}},
      {{.automatic = true, .extensionSetUp = true, .offer = kSpent}, {}},
      {{.automatic = true, .extensionSetUp = true, .offer = {.count = UINT32_MAX}}, {}},
      {{.automatic = true, .extensionSetUp = true, .offer = kWaiting}, {}},
      {{.automatic = true, .extensionSetUp = true, .safeSearchOffer = kSpent}, {2, 1, 0, 0}},
      {{.automatic = true, .extensionSetUp = true, .safeSearchDeclined = true}, {2, 1, 0, 0}},
      {{.automatic = true, .extensionSetUp = true, .siteBlacklisted = true}, {}},
      {{.automatic = true, .extensionSetUp = true, .feature = kOn, .offer = kSpent}, {0, 9, 0, 0}},
      {{.automatic = true, .extensionSetUp = true, .feature = kOn, .siteBlacklisted = true}, {}},
      {{.automatic = true, .extensionSetUp = true, .feature = kDeclined}, {}},
      {{.automatic = true, .extensionSetUp = true, .feature = kUnknown}, {}},

      {{.automatic = true}, {4, 5, 0, 4}},
      {{.automatic = true, .feature = kOn}, {4, 5, 0, 4}},
      {{.automatic = true, .feature = kDeclined, .offer = kSpent}, {4, 5, 0, 4}},
      {{.automatic = true, .safeSearchOffer = kSpent}, {}},
      {{.automatic = true, .safeSearchOffer = kWaiting}, {}},
      {{.automatic = true, .safeSearchDeclined = true}, {}},
      {{.automatic = true, .siteBlacklisted = true}, {}},

      {{.extensionSetUp = true, .siteBlacklisted = true, .offer = kSpent}, {2, 1, 1, 0}},
      {{.extensionSetUp = true, .feature = kDeclined}, {2, 1, 1, 0}},
      {{.extensionSetUp = true, .feature = kOn}, {8, 7, 6, 8}},
      {{.extensionSetUp = true, .feature = kUnknown}, {}},
      {{.feature = kOn, .safeSearchOffer = kSpent, .safeSearchDeclined = true}, {4, 5, 5, 4}},
  };
  for (const auto& row : rows) {
    std::array<uint32_t, 4> decided{};
    for (size_t i = 0; i < kSites.size(); ++i) {
      BGXOfferFacts facts = row.facts;
      facts.site = BGXSiteRating{kSites[i]};
      decided[i] = static_cast<uint32_t>(DecideOffer(facts));
    }
    EXPECT_EQ(decided, row.bySite) << "row " << &row - rows;
  }
}

TEST(Blacklist, AnEntryHasToContainTheWholeHostWithItsEscapesRead) {
  const std::wstring blacklist[] = {L"other.example", L"www.shop.example"};
  const std::pair<const wchar_t*, std::optional<bool>> cases[] = {
      {L"https://www.shop.example/basket", true},
      {L"https://shop.example:8443/", true},
      {L"https://%77ww.shop.example/", true},
      {L"https://www%2Eshop%2eexample/", true},
      {L"https://eu.www.shop.example/", false},
      {L"https://eu%2Ewww.shop.example/", false},
      {L"https://Shop.example/", false},
      {L"https://news.example/www.shop.example", false},
      {L"https://news.example/%77ww.shop.example", false},
      {L"no address", std::nullopt},
  };
  for (const auto& [url, listed] : cases)
    EXPECT_EQ(IsSiteBlacklisted(url, blacklist), listed) << url;
}

}  // namespace
}  // namespace vo
