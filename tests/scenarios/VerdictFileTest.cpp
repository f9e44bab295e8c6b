#include "tests/support/ScenarioTest.h"

namespace vo {
namespace {

TEST(VerdictFileTest, AnAddressGetsTheVerdictOfTheLongestPlaceThatItLiesUnder) {
  standin::CWeb web;
  standin::ReadVerdicts(R"({"a.example": {"rating": "safe"},
                            "a.example/files": {"rating": "page-bad", "threats": [7, 0, 1]}})",
                        web);

  EXPECT_EQ(web.VerdictFor(L"https://a.example/about")->level, kLevelSafe);
  EXPECT_THAT(web.VerdictFor(L"http://A.example/files/x?y")->threats, ElementsAre(7, 0, 1));
  EXPECT_EQ(web.VerdictFor(L"https://b.example/?a.example")->level, kLevelUnknown);
}

TEST(VerdictFileTest, AMistakeIsNamedWithItsEntry) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a.example": )", "verdicts.json does not hold a JSON object"},
      {R"({"a.example": "safe"})", R"(entry "a.example": it needs a "rating")"},
      {R"({"a.example": {"rating": "fine"}})", R"(there is no rating called "fine")"},
      {R"({"a.example": {"rating": "safe", "threats": [1]}})", R"("threats" takes three numbers)"},
      {R"({"a.example": {"rating": "safe", "attacks": -1}})", R"("attacks" takes whole numbers)"},
      {R"({"a.example": {"rating": "safe", "soon": true}})", R"(there is no detail called "soon")"},
  };
  for (const auto& [json, complaint] : cases) {
    standin::CWeb web;
    EXPECT_THAT([&] { standin::ReadVerdicts(json, web); },
                testing::ThrowsMessage<standin::SiteFileError>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace vo
