/*
 * Checks what is counted, pinged and stored when a page is blocked, viewed anyway or merely rated.
 * The stored part is two lists in the settings, one for bad pages and one for forms, each with a
 * count and numbered records below it. The fixture fixes the clock, so that time stamps can be
 * compared exactly, and keeps page addresses out of the pings unless a scenario allows them.
 * Settings outlive a browser's start, so scenarios that need an empty list delete its key first.
 */
#include "tests/scenarios/pages/PageScenario.h"

namespace vo {
namespace {

using testing::UnorderedElementsAre;

constexpr UnixTime kTime = 1'456'833'600;

class Records : public PageScenario {
 protected:
  Records() {
    Clock().SetTime(kTime);
    // With this attribute off, the pings end in "A=NA"; the scenario that wants the address there
    // turns it on before Start.
    Features().SetAttribute(FEATID_RatingTelemetry, 10, false);
  }

  // Number 2 of the bad-page list is the key "PageBadSubmissions\SubmissionList\2" below Toolbar.
  // The count and the limit lie on the list's own key, one level above the records' parent.
  static std::wstring Record(const std::wstring& list, int number) {
    return Format(L"{}\\SubmissionList\\{}", list, number);
  }

  // The records in each list, as "PageBad=2 PII=0".
  std::wstring Submissions() {
    const auto count = [&](const std::wstring& list) {
      // A list that was deleted or not yet written has no count and reads as 0.
      return Settings().Dword(list, L"SubmissionListCount").value_or(0);
    };
    return Format(L"PageBad={} PII={}", count(m_pageBadList), count(m_piiList));
  }

  const std::wstring m_pageBadList = Key(L"Toolbar\\PageBadSubmissions");
  const std::wstring m_piiList = Key(L"Toolbar\\PIISubmissions");
};

// Where there are two pings, the first belongs to the block and the second to the choice, whose
// number is ten higher: 1000 and 1010 for a known bad site. The two records of a bad page or a
// suspect form divide in the same way.
TEST_F(Records, EachBlockAndEachChoiceIsCountedAndPingedOnce) {
  const struct {
    const char* verdict;
    const wchar_t* counters;
    std::vector<std::wstring> pings;
    const wchar_t* submissions;
  } cases[] = {
      {"suspicious",
       L"SuspViewed=1 Suspicious=1",
       {L"11003 1001 (1,0) A=NA", L"11003 1011 (1,0) A=NA"},
       L"PageBad=0 PII=0"},
      {"known-bad",
       L"BadViewed=1 SitesProtected=1",
       {L"11003 1000 (1,0) A=NA", L"11003 1010 (1,0) A=NA"},
       L"PageBad=0 PII=0"},
      {"page-bad",
       L"SitesWebwardProtected=1",
       {L"11004 1000 (1,0) A=NA", L"11004 1010 (1,0) A=NA"},
       L"PageBad=2 PII=0"},
      {"pii-form", L"", {L"11004 1001 (1,0) A=NA", L"11004 1011 (1,0) A=NA"}, L"PageBad=0 PII=2"},
      {"browser-attack", L"BadViewed=1 SitesProtected=1", {}, L"PageBad=0 PII=0"},
  };
  for (const auto& [verdict, counters, pings, submissions] : cases) {
    SCOPED_TRACE(verdict);
    Start(kBrowserTypeIE, verdict);
    // What the case before has stored would otherwise be added to this one's figures.
    for (const std::wstring& key : {Key(L"Statistics"), m_pageBadList, m_piiList}) {
      Settings().DeleteKey(key);
    }
    Window().Visit(kSite);
    // Announces the same verdict a second time while the block page is up. The expected figures
    // are those of a single block, so the repeat must not be counted.
    Window().Tab().ChangeVerdict(VerdictNamed(verdict));
    RunPending();
    Window().ClickInPage(L"ViewAnyway");
    EXPECT_EQ(Counters(), counters);
    EXPECT_EQ(TakePings(), pings);
    EXPECT_EQ(Submissions(), submissions);
  }
}

TEST_F(Records, AnAuthenticatedSiteCountsAtEachVisitAndAWarningNever) {
  Start(kBrowserTypeIE, "authenticated");
  Window().Visit(kSite);
  // The same address again, and it counts again: an authenticated site goes by visits, unlike the
  // unblocked bad page further down, which goes by addresses.
  Window().Visit(kSite);
  Rate(VerdictNamed("browser-warning"));
  Window().Visit(kSite);
  EXPECT_EQ(Window().Url(), kSite);
  EXPECT_EQ(Counters(), L"SitesAuthenticated=2");
  EXPECT_THAT(TakePings(), IsEmpty());
  EXPECT_EQ(Submissions(), L"PageBad=0 PII=0");
}

TEST_F(Records, ThePingNamesThePageOnlyWhereThatIsAllowed) {
  // Overrides what the fixture's constructor has set. Nobody clicks in this scenario, so the one
  // ping is the block's.
  Features().SetAttribute(FEATID_RatingTelemetry, 10, true);
  Start(kBrowserTypeIE, "known-bad");
  Window().Visit(kSite);
  EXPECT_THAT(TakePings(), ElementsAre(L"11003 1000 (1,0) A=http://site.example/page"));
}

TEST_F(Records, ABadPageThatIsNotBlockedCountsOncePerAddress) {
  // With this attribute off, the page is rated bad but not blocked, so its count comes from the
  // rating itself.
  Features().SetAttribute(FEATID_WebProtection, 6, false);
  Start(kBrowserTypeIE, "page-bad");
  Window().Visit(kSite);
  // Differs from the first address in letter case and query alone and is taken for the same page,
  // so three visits give a count of two and the second record holds the third address.
  Window().Visit(L"http://SITE.example/PAGE?q=1");
  Window().Visit(L"http://site.example/second");
  EXPECT_EQ(BlockPage(), L"");
  EXPECT_EQ(Counters(), L"SitesWebwardProtected=2");
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(
                            L"Rating 11 was neither blocked nor viewed anyway: not counted")));
  EXPECT_THAT(TakePings(), IsEmpty());
  EXPECT_EQ(Settings().String(Record(m_pageBadList, 2), L"Url"), L"http://site.example/second");

  Features().Remove(FEATID_WebProtection);
  Window().Visit(kSite);
  EXPECT_EQ(BlockPage(), L"PAGEBADREDIRECT.HTML") << "a switch that cannot be read is on";
}

TEST_F(Records, ABadPageLeavesOneForTheBlockAndOneForTheChoice) {
  Start(kBrowserTypeIE, "page-bad");
  Window().Visit(kSite);
  Window().ClickInPage(L"ViewAnyway");

  EXPECT_EQ(Settings().Dword(m_pageBadList, L"SubmissionListCount"), 2U);
  EXPECT_EQ(Settings().Dword(m_pageBadList, L"SubmissionLimit"), 100U);
  // The list is exact: a bad page's record has these three values and none of the form's, such as
  // Flags or RefererUrl.
  EXPECT_THAT(Settings().ValueNames(Record(m_pageBadList, 1)),
              UnorderedElementsAre(L"Time", L"Url", L"Code"));
  EXPECT_EQ(Settings().Time(Record(m_pageBadList, 1), L"Time"), kTime);
  EXPECT_EQ(Settings().String(Record(m_pageBadList, 1), L"Url"), kSite);
  // Code tells the two records apart: 0 was written for the block and 1 for viewing anyway.
  EXPECT_EQ(Settings().Dword(Record(m_pageBadList, 1), L"Code"), 0U);
  EXPECT_EQ(Settings().Dword(Record(m_pageBadList, 2), L"Code"), 1U);
  EXPECT_FALSE(Settings().HasKey(m_piiList));
}

TEST_F(Records, ASuspectFormKeepsItsReasonAfterTheHostHasForgottenIt) {
  standin::Verdict verdict = VerdictNamed("pii-form");
  verdict.piiReferer = L"http://mail.example/";
  verdict.piiFields = L"card;pin";
  verdict.piiFlagB = true;
  Start(kBrowserTypeIE, verdict);
  Window().Visit(kSite);
  Window().ClickInPage(L"ViewAnyway");

  // The block's record has 0x4, which comes from piiFlagB. The choice adds 0x1, so the second
  // record below has 0x5.
  EXPECT_EQ(Settings().Dword(Record(m_piiList, 1), L"Flags"), 0x4U);
  // The second record is written when the user has chosen, and must still carry the referer and
  // the fields that came with the verdict.
  const std::wstring record = Record(m_piiList, 2);
  EXPECT_EQ(Settings().Time(record, L"Time"), kTime);
  TIME_ZONE_INFORMATION zone{};
  GetTimeZoneInformation(&zone);
  // Bias is signed and the stored value is not, so a zone east of UTC wraps round: one hour ahead
  // is -60, stored as 0xFFFFFFC4.
  EXPECT_EQ(Settings().Dword(record, L"LocalTZUTCOffsetMins"), static_cast<uint32_t>(zone.Bias));
  EXPECT_EQ(Settings().String(record, L"Url"), kSite);
  EXPECT_EQ(Settings().String(record, L"RefererUrl"), L"http://mail.example/");
  EXPECT_EQ(Settings().String(record, L"PolicyID"), L"");
  EXPECT_EQ(Settings().String(record, L"FieldIDs"), L"card;pin");
  EXPECT_EQ(Settings().Dword(record, L"Flags"), 0x5U);
}

TEST_F(Records, AHarmlessFormIsRecordedUnderTheTabsAddress) {
  standin::Verdict verdict = VerdictNamed("authenticated");
  // A form rated safe blocks nothing but still leaves a record. With piiFlagA set and no choice
  // made, its Flags are 0x2, and the visit is not counted as an authenticated one.
  verdict.piiLevel = kLevelSafe;
  verdict.piiFlagA = true;
  Start(kBrowserTypeIE, verdict);
  Window().Visit(kSite);
  EXPECT_EQ(Settings().String(Record(m_piiList, 1), L"Url"), kSite);
  EXPECT_EQ(Settings().Dword(Record(m_piiList, 1), L"Flags"), 0x2U);
  EXPECT_EQ(Counters(), L"");

  // On a bad page it chooses the list, and the rating the form.
  Settings().DeleteKey(m_piiList);
  verdict = VerdictNamed("page-bad");
  verdict.piiLevel = kLevelSafe;
  // The list was emptied above, so the new record is number 1 again. It has the Code of a bad
  // page's record but lies in the form list.
  Window().Tab().ChangeVerdict(verdict);
  RunPending();
  EXPECT_EQ(Settings().Dword(Record(m_piiList, 1), L"Code"), 0U);
  EXPECT_FALSE(Settings().HasKey(m_pageBadList));
}

TEST_F(Records, TakeTheFirstFreeOfThreeNumbersUpToTheLimit) {
  Start(kBrowserTypeIE, "page-bad");
  const auto countAfterVisit = [&] {
    Window().Visit(kSite);
    return Settings().Dword(m_pageBadList, L"SubmissionListCount");
  };
  // The search starts after the stored count. From 5 it finds 6 and 7 taken and uses 8; from 8 it
  // finds 9, 10 and 11 taken and gives up, so the count stays at 8.
  Settings().SetDword(m_pageBadList, L"SubmissionListCount", 5);
  for (const int taken : {6, 7, 9, 10, 11})
    Settings().SetTime(Record(m_pageBadList, taken), L"Time", 1);
  EXPECT_EQ(countAfterVisit(), 8U);
  // The planted time of 1 differs from the clock's, so a record that had been overwritten would
  // show it.
  EXPECT_EQ(Settings().Time(Record(m_pageBadList, 7), L"Time"), 1);
  EXPECT_EQ(countAfterVisit(), 8U);

  // Now 12 is free and within the limit, so it is used. The next would be 13, which is beyond the
  // limit, so nothing is written and the count stays at 12.
  Settings().SetDword(m_pageBadList, L"SubmissionListCount", 11);
  Settings().SetDword(m_pageBadList, L"SubmissionLimit", 12);
  EXPECT_EQ(countAfterVisit(), 12U);
  EXPECT_EQ(countAfterVisit(), 12U);
  EXPECT_FALSE(Settings().HasKey(Record(m_pageBadList, 13)));
}

TEST_F(Records, AStoreThatTakesNothingDoesNotLetThePageThrough) {
  Start(kBrowserTypeIE, "page-bad");
  // The settings and the ping both fail, and the block must depend on neither. The count is then
  // absent, not 0, since nothing reached the store.
  probe::Fail("qkConf.CommitKey");
  probe::Fail("qkPing.Send");
  Window().Visit(kSite);
  EXPECT_EQ(Window().Page().Text(L"BadURL"), kSite);
  EXPECT_EQ(Settings().Dword(m_pageBadList, L"SubmissionListCount"), std::nullopt);
}

}  // namespace
}  // namespace vo
