#include "controller/statuspane/PaneGeometry.h"
#include "controller/statuspane/PaneInfo.h"
#include "controller/statuspane/PaneRules.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using enum ThreatLabel;

TEST(PaneRules, GiveEachStateItsColourAndSections) {
  // d: description, t: threats, r: full report
  const std::pair<std::wstring_view, std::string_view> expected[kRatingStateCount] = {
      {L"neutral", "tr"},  {L"neutral", "dr"},      {L"unknown", "dr"},      {L"tauth", "dr"},
      {L"tsecured", "tr"}, {L"neutral_shop", "tr"}, {L"neutral_shop", "tr"}, {L"warn", "tr"},
      {L"warn", "tr"},     {L"red", "d"},           {L"red", "d"},           {L"red", "tr"},
      {L"red", "tr"},      {L"neutral", "tr"},      {L"warn", "tr"},         {L"warn", "tr"},
      {L"red", "dtr"},     {L"red", "dtr"},         {L"red", "dtr"},         {L"red", "dtr"},
      {L"unknown", "dr"},  {L"unknown", "d"},       {L"unknown", "d"}};
  for (uint32_t number = 0; const auto& [paneClass, letters] : expected) {
    SCOPED_TRACE(number);
    const RatingState state = PaneStateFor(RatingState{number++});
    const auto has = [&](char letter) { return letters.find(letter) != std::string_view::npos; };
    EXPECT_EQ(PaneClassForState(state), paneClass);
    EXPECT_EQ(SectionsForState(state), (PaneSections{has('d'), has('t'), has('r')}));
  }
}

TEST(PaneRules, ListTheThreatsThatAreKnown) {
  using Rows = std::vector<ThreatRow>;
  const Rows zeros{
      {kComputerThreats, 0}, {kIdentityThreats, 0}, {kAnnoyances, 0}, {kAnnoyances, 0}};
  const Rows counted{
      {kComputerThreats, 1}, {kIdentityThreats, 2}, {kAnnoyances, 4}, {kAnnoyances, 7}};
  const auto withAttacks = [](Rows rows) {
    rows.push_back({kAttacks, 3});
    return rows;
  };
  const ThreatCounts site{1, 2, 4};

  EXPECT_EQ(ThreatRowsFor(kRatingSafe, site, {}), zeros);
  EXPECT_EQ(ThreatRowsFor(kRatingShopSafe, {}, {}), zeros);
  EXPECT_EQ(ThreatRowsFor(kRatingCaution, {}, {}), Rows{});
  EXPECT_EQ(ThreatRowsFor(kRatingPageBad, site, {}), counted);
  EXPECT_EQ(ThreatRowsFor(kRatingBrowserBad, site, 3), withAttacks(counted));
  EXPECT_EQ(ThreatRowsFor(kRatingBrowserBad, {}, 3), withAttacks({}));
  EXPECT_EQ(ThreatRowsFor(kRatingBrowserWarn, {}, 3), withAttacks({}));
  EXPECT_EQ(ThreatRowsFor(kRatingBrowserBadShopBad, {}, 3), withAttacks(zeros));
  EXPECT_EQ(ThreatRowsFor(kRatingPageBad, ThreatCounts{UINT32_MAX, 1, 0}, {}).back().count,
            0x1'0000'0000U);
}

constexpr SIZE kPane{300, 200};
constexpr RECT kWorkArea{0, 0, 1000, 700};

TEST(PaneGeometry, KeepsThePaneOnTheScreenAndItsArrowOnTheButton) {
  struct Case {
    POINT proposed;
    POINT button;
    std::tuple<LONG, LONG, bool, int> expected;
  };
  const Case cases[] = {
      {{95, 80}, {100, 50}, {95, 80, false, 15}},    {{-50, 80}, {-9, 50}, {0, 80, false, 2}},
      {{900, 80}, {905, 50}, {700, 80, false, 215}}, {{990, 80}, {995, 50}, {700, 80, false, 278}},
      {{95, 500}, {100, 470}, {95, 500, false, 15}}, {{95, 501}, {100, 471}, {95, 271, true, 15}},
  };
  for (const Case& each : cases) {
    const PointedPlacement placed = PlaceAtButton(each.proposed, kPane, each.button, 40, kWorkArea);
    EXPECT_EQ(std::tuple(placed.origin.x, placed.origin.y, placed.opensUpwards, placed.arrowOffset),
              each.expected);
  }
}

TEST(PaneGeometry, HangsAPaneWithoutAButtonFromThePagesEdge) {
  const auto place = [](LONG left, LONG right, LONG top, bool rightAligned) {
    const POINT origin =
        PlaceAtPageEdge(top, kPane, {left, top, right, top}, rightAligned, kWorkArea);
    return std::pair<int, int>{origin.x, origin.y};
  };
  EXPECT_EQ(place(100, 900, 80, false), std::pair(100, 66));
  EXPECT_EQ(place(100, 900, 80, true), std::pair(600, 66));
  EXPECT_EQ(place(100, 1200, 80, true), std::pair(700, 66));
  EXPECT_EQ(place(-40, 900, 80, false), std::pair(0, 66));
  EXPECT_EQ(place(100, 900, 600, false), std::pair(100, 400));
}

using PaneTexts = ProductTest;

TEST_F(PaneTexts, AreThoseOfEachStateAndProduct) {
  struct Row {
    uint32_t state;
    bool standalone;
    UINT rating;
    UINT description;
    UINT errorButton;
    const wchar_t* topic;
  };
  const Row rows[] = {
      {0, false, 5063, 5064, 0, L"Toolbar_OK"},
      {1, true, 5063, 5099, 0, L"KVNS_Site_OK"},
      {2, true, 5047, 5053, 0, L"KVNS_Site_Untested"},
      {3, false, 5065, 5066, 0, L"Toolbar_trusted"},
      {4, false, 5065, 5066, 0, L"Talvor_Secured_OXA"},
      {5, false, 5063, 5064, 0, L"TOMN_Identity_Protection_safe_site_VJ"},
      {6, true, 5063, 5064, 0, L"KVNS_Site_Shop"},
      {7, true, 5123, 0, 0, L"KVNS_Caution"},
      {8, false, 5123, 0, 0, L"TOMN_Identity_Protection_risk_detected_VJ"},
      {9, true, 5069, 5070, 0, L"KVNS_Site_Suspicious"},
      {10, true, 5067, 5068, 0, L"KVNS_Fraud"},
      {11, false, 5046, 5056, 0, L"TOMN_Identity_Protection_unsafe_site_VJ"},
      {12, true, 5046, 5056, 0, L"KVNS_Risk_Detected"},
      {15, true, 5123, 0, 0, L"KVNS_Risk_Detected"},
      {16, false, 5046, 5087, 0, L"Unsafe_Site_BrowserWarn_ZUK"},
      {17, true, 5046, 5087, 0, L"KVNS_Unsafe_Site_BrowserBad"},
      {18, true, 5046, 5088, 0, L"KVNS_Site_Unsafe"},
      {19, false, 5046, 5088, 0, L"Unsafe_Site_BrowserWarn_ShopBad_ZUK"},
      {20, true, 5074, 5075, 0, L"Toolbar_OK"},
      {21, false, 5071, 5072, 0, L"Toolbar_ZPF_off"},
      {21, true, 5071, 5702, 5701, L"Toolbar_ZPF_off"},
      {22, false, 5078, 5079, 5080, L"toolbar_engine_error"},
      {22, true, 5078, 5127, 0, L"KVNS_Error"},
  };
  const auto text = [](UINT id) {
    std::wstring loaded = LoadInstanceString(id);
    EXPECT_EQ(loaded.empty(), id == 0) << "string " << id;
    return loaded;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    const PaneInfo info = LoadPaneTable(row.standalone).at(RatingState{row.state});
    EXPECT_EQ(info.ratingText, text(row.rating));
    EXPECT_EQ(info.description, text(row.description));
    EXPECT_EQ(info.errorButtonText, text(row.errorButton));
    EXPECT_EQ(info.fullReportText, text(row.errorButton ? 0 : 5120));
    EXPECT_EQ(info.helpTopic, row.topic);
  }
}

}  // namespace
}  // namespace vo
