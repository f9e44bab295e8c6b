#include "runtime/resources/LocalizedResources.h"
#include "support/DataCollections.h"
#include "tests/guarantee/GuaranteeTest.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ControlDocuments.h"

namespace vo {
namespace {

using GuaranteeButton = WithGuarantee<HostTest>;

TEST_F(GuaranteeButton, ShowsTheSitesRatingAndWhoseGuaranteeItIs) {
  const auto look = [&] {
    std::ignore = m_control->EvaluateOffer(true);
    RunPending();
    return ButtonAttribute(L"bgxRating") + L": " + ButtonAttribute(L"title");
  };
  Rate(kBGXSiteFull);
  EXPECT_EQ(look(), L"7: This shop is eligible for the Shopping Guarantee.");
  Rate(kBGXSiteNotEligible);
  EXPECT_EQ(look(), L"0: The Shopping Guarantee does not cover this site.");

  Rate(kBGXSiteAnywhere);
  StoreEnabled(L"", L"ada@mail.example");
  Window().Toolbar().ReloadDocuments();
  EXPECT_EQ(look(), L"1: Your Shopping Guarantee ");

  StoreEnabled(L"id-1", L"ada@mail.example");
  SignIn(L"id-1", L"new@mail.example");
  EXPECT_EQ(look(), L"1: Your Shopping Guarantee for new@mail.example");

  SignIn(L"id-2", L"bob@mail.example");
  Rate(kBGXSiteFull);
  EXPECT_EQ(look(),
            L"1: The Shopping Guarantee belongs to new@mail.example. Sign in with that account to "
            L"use it.");
  EXPECT_EQ(m_control->EvaluateOffer(false), kBGXShowNothing);

  SignIn();
  Rate(kBGXSiteFull);
  EXPECT_EQ(ButtonAttribute(L"bgxRating"), L"7");
}

TEST_F(GuaranteeButton, ATitleUpdateDoesNotUndoARatingThatIsStillQueued) {
  m_control->SetSiteRating(kBGXSiteNotEligible, false);
  std::ignore = m_control->EvaluateOffer(true);
  RunPending();
  EXPECT_EQ(ButtonAttribute(L"bgxRating"), L"0");
  EXPECT_EQ(m_control->EvaluateOffer(false), kBGXOfferPage);
}

TEST_F(GuaranteeButton, WritesARatingOnceUntilItIsForcedOrTheAccountHeldItBack) {
  const auto writes = [&](BGXSiteRating rating, bool force) {
    const uint32_t before = probe::CallCount("host.RefreshToolbarElement");
    EXPECT_EQ(m_control->SetSiteRating(rating, force), S_OK);
    RunPending();
    return probe::CallCount("host.RefreshToolbarElement") - before;
  };
  EXPECT_EQ(writes(kBGXSiteAnywhere, false), 0U);
  EXPECT_EQ(writes(kBGXSiteAnywhere, true), 1U);
  EXPECT_EQ(writes(kBGXSiteFull, false), 1U);
  EXPECT_EQ(writes(kBGXSiteFull, false), 0U);

  StoreEnabled(L"id-1", L"ada@mail.example");
  SignIn(L"id-2", L"bob@mail.example");
  EXPECT_EQ(writes(kBGXSiteAnywhere, false), 0U);
  EXPECT_EQ(ButtonAttribute(L"bgxRating"), L"7");
  SignIn(L"id-1", L"ada@mail.example");
  EXPECT_EQ(writes(kBGXSiteAnywhere, false), 1U) << "a rating held back is tried again";
  EXPECT_EQ(ButtonAttribute(L"bgxRating"), L"1");

  probe::Fail("host.GetToolbarElement");
  EXPECT_EQ(writes(kBGXSiteFull, false), 0U);
  probe::ClearFaults();
  EXPECT_EQ(writes(kBGXSiteFull, false), 1U) << "so is one for a button that was not there";
  EXPECT_EQ(ButtonAttribute(L"bgxRating"), L"7");

  probe::Fail("host.SetToolbarAttribute");
  EXPECT_EQ(writes(kBGXSiteAnywhere, false), 0U);
  probe::ClearFaults();
  EXPECT_EQ(writes(kBGXSiteAnywhere, false), 1U) << "and one that could not be written";
  EXPECT_EQ(ButtonAttribute(L"bgxRating"), L"1");
}

TEST_F(GuaranteeButton, IsKnownByItsIdInAnyCaseAndOnlyByAClick) {
  const struct {
    ToolbarEventCode code;
    const wchar_t* id;
    uint32_t titles;
  } events[] = {
      {kToolbarClick, L"voTB_BGX", 1},  {kToolbarClick, L"VOTB_bgx", 1},
      {kToolbarClick, L"voTB_BGX2", 0}, {kToolbarClick, L"voTB_BG", 0},
      {kToolbarFocus, L"voTB_BGX", 0},  {kToolbarKey, L"voTB_BGX", 0},
  };
  for (const auto& [code, id, titles] : events) {
    const uint32_t before = probe::CallCount("host.SetToolbarAttribute");
    bool handled = false;
    EXPECT_EQ(m_control->OnElementEvent(code, id, nullptr, nullptr, &handled), S_OK);
    EXPECT_FALSE(handled);
    // A click asks for the offer, which brings the title up to date.
    EXPECT_EQ(probe::CallCount("host.SetToolbarAttribute") - before, titles) << id;
  }
  bool handled = false;
  EXPECT_EQ(m_control->OnElementEvent(kToolbarClick, nullptr, nullptr, nullptr, &handled),
            E_INVALIDARG);
}

TEST_F(GuaranteeButton, HasADocumentForEveryBrowser) {
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome}) {
    m_control->Uninitialize();
    UseBrowser(browser);
    Restart();
    EXPECT_EQ(ButtonAttribute(L"bgxRating"), L"1");
  }
}

TEST_F(GuaranteeButton, NamesOneDocumentTwiceForEachBrowserAndNoneForAnother) {
  const std::pair<uint32_t, const wchar_t*> kinds[] = {
      {0, L"voBGXToolbar.html"},
      {1, L"voBGXToolbar_FF.xul"},
      {2, L"voBGXToolbarChrome.html"},
      {3, L""},
  };
  for (const auto& [kind, expected] : kinds) {
    const ControlDocuments documents = DocumentsOf(*m_control, kind);
    ASSERT_EQ(documents.result, S_OK);
    EXPECT_EQ(documents.resources, GetLocalizedResourceModule());
    EXPECT_TRUE(documents.own);
    EXPECT_EQ(documents.name, expected);
    EXPECT_EQ(documents.second, expected);
  }
}

TEST_F(GuaranteeButton, AMalformedMessageIsIgnored) {
  Host().Services().Add<IUIExtensionSrvc>(MakeObject<CPopupService>(*UIHost()).Get(),
                                          Window().Id());
  probe::Fail("ORVHTML.DoModal");
  const auto send = [&](IOrvBase* data) {
    bool handled = false;
    return m_control->OnElementEvent(kToolbarMessage, L"", nullptr, data, &handled);
  };
  EXPECT_EQ(send(nullptr), E_POINTER);
  EXPECT_EQ(send(qk::CreateStringValue(L"GUARANTEE").Get()), E_FAIL);

  const ComPtr<IQkDataCollection2> message = qk::CreateDataCollection();
  EXPECT_EQ(send(message.Get()), S_OK);
  message->SetString(1, L"GUARANTEE");
  message->SetDword(2, 5);
  EXPECT_EQ(send(message.Get()), S_OK);
  Window().Toolbar().SendExtensionMessage(L"GUARANTEE", L"");
  Window().Toolbar().SendExtensionMessage(L"Guarantee", L"TG-1");
  EXPECT_EQ(probe::CallCount("ORVHTML.DoModal"), 0U);

  // A dialog that never ran has recorded no purchase.
  message->SetString(2, L"TG-1");
  EXPECT_EQ(send(message.Get()), E_FAIL);
  EXPECT_EQ(probe::CallCount("ORVHTML.DoModal"), 1U);
  EXPECT_EQ(TakePings(), L"");
  Host().Services().Remove<IUIExtensionSrvc>(Window().Id());
}

TEST_F(GuaranteeButton, ATitleAnswersWhatTheToolbarAnsweredAndTracesAMissingButton) {
  const std::pair<HRESULT, HRESULT> cases[] = {
      {S_FALSE, S_FALSE},  // a toolbar that is content without the button
      {E_ACCESSDENIED, E_ACCESSDENIED},
  };
  for (const auto& [found, answered] : cases) {
    probe::Fail("host.GetToolbarElement", {.result = found});
    EXPECT_EQ(m_control->OnDocumentComplete(), answered);
    probe::ClearFaults();
  }
  EXPECT_THAT(Traces(), testing::Contains(testing::HasSubstr(L"The toolbar has no voTB_BGX")));
  EXPECT_EQ(m_control->OnDocumentComplete(), S_OK);
}

TEST_F(GuaranteeButton, APurchaseWhoseAccountCannotBeReadAnswersWhyAndOpensNoDialog) {
  const ComPtr<IQkDataCollection2> message = qk::CreateDataCollection();
  message->SetString(1, L"GUARANTEE");
  message->SetString(2, L"TG-1");
  probe::Fail("qkConf.OpenKey", {.result = static_cast<HRESULT>(kSettingsSharingViolation)});
  bool handled = false;
  EXPECT_EQ(m_control->OnElementEvent(kToolbarMessage, L"", nullptr, message.Get(), &handled),
            HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION));
  EXPECT_EQ(probe::CallCount("ORVHTML.DoModal"), 0U);
}

TEST_F(GuaranteeButton, ACreationThatFailsAnywhereLeavesNothingBehind) {
  m_control->Uninitialize();
  RunPending();
  const uint32_t objects = LiveObjectCount();
  const auto expectClean = [&](const ComPtr<CBGXUICtrlImpl>& made, HRESULT result) {
    EXPECT_EQ(SUCCEEDED(result), static_cast<bool>(made));
    if (made) made->Uninitialize();
    RunPending();
    EXPECT_FALSE(Window().Toolbar().HasControl(kControlShoppingGuarantee));
    EXPECT_EQ(LiveObjectCount(), objects + (made ? 1 : 0));
  };

  bool struck = true;
  for (uint32_t skip = 0; struck; ++skip) {
    ComPtr<CBGXUICtrlImpl> made;
    probe::Fail("", {.skip = skip, .times = 1});
    const HRESULT result = CBGXUICtrlImpl::CreateInstance(Window().Id(), made, UIHost());
    struck = probe::LastFailedOperation().has_value();
    SCOPED_TRACE(probe::LastFailedOperation().value_or("no fault"));
    probe::ClearFaults();
    expectClean(made, result);
  }

  struck = true;
  for (uint32_t skip = 0; struck; ++skip) {
    SCOPED_TRACE(skip);
    ComPtr<CBGXUICtrlImpl> made;
    std::optional<CAllocationFault> fault{std::in_place, skip};
    const HRESULT result = CBGXUICtrlImpl::CreateInstance(Window().Id(), made, UIHost());
    struck = fault->HasStruck();
    fault.reset();
    expectClean(made, result);
  }
}

TEST_F(GuaranteeButton, WhatWasQueuedOrComesAfterTheEndDoesNothing) {
  m_control->SetSiteRating(kBGXSiteFull, false);
  m_control->Uninitialize();
  RunPending();
  EXPECT_EQ(m_control->SetSiteRating(kBGXSiteFull, true), E_FAIL);
  EXPECT_EQ(m_control->EvaluateOffer(false), kBGXShowNothing);
  EXPECT_EQ(m_control->ShowOfferPage(kBGXPageOffer, true, false), E_FAIL);
  EXPECT_EQ(m_control->OnDocumentComplete(), E_FAIL);
  bool handled = false;
  const ComPtr<IQkDataCollection2> message = qk::CreateDataCollection();
  EXPECT_EQ(m_control->OnElementEvent(kToolbarMessage, L"", nullptr, message.Get(), &handled),
            E_POINTER);
}

}  // namespace
}  // namespace vo
