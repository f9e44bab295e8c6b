#include <gtest/gtest.h>

#include "controller/report/ReportRules.h"

namespace vo {
namespace {

TEST(ReportRules, WordTheReportAgainstTheRating) {
  for (uint32_t state = 0; state < kRatingStateCount; ++state) {
    SCOPED_TRACE(state);
    const bool warned = (state >= 7 && state <= 12) || (state >= 16 && state <= 19);
    const ReportWording wording = WordingForReport(RatingState{state});
    EXPECT_EQ(wording.title, ReportString{warned ? 5005U : 5006U});
    EXPECT_EQ(wording.message, ReportString{state == 9 ? 5008U : warned ? 5007U : 5009U});
    EXPECT_STREQ(wording.helpTopic, warned ? L"report_as_safe_site_ZUK" : L"report_site");
  }
}

TEST(ReportRules, ShowTheAddressUpToItsQueryOrFragment) {
  EXPECT_EQ(SiteOfUrl(L"https://a.example/p?q#f"), L"https://a.example/p");
  EXPECT_EQ(SiteOfUrl(L"https://a.example/p#f?q"), L"https://a.example/p");
  EXPECT_EQ(SiteOfUrl(L"https://a.example/p"), L"https://a.example/p");
  EXPECT_EQ(SiteOfUrl(L"#f"), L"");
}

}  // namespace
}  // namespace vo
