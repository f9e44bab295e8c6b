#include <future>

#include "tests/htmlui/popup/SampleClient.h"
#include "tests/support/AllocationFault.h"

namespace vo {
namespace {

using standin::PumpMessages;
using standin::PumpUntil;

class PopupWindowOnDesktop : public SamplePopupTest {};

TEST_F(PopupWindowOnDesktop, AppearsByItselfAtItsAnchorOnceTheDocumentIsComplete) {
  PopupRequest request = Request(kAnyDocument, kPopupKindToolbarPanel);
  request.offsetX = 7;
  request.offsetY = 1;
  m_client->nudge = {0, 10};
  ASSERT_EQ(Load(*m_client, request), S_OK);
  EXPECT_EQ(State(), kPopupPending);
  EXPECT_TRUE(m_client->HasWindow());
  EXPECT_FALSE(m_client->IsVisible());

  ASSERT_TRUE(PumpUntil([&] { return m_client->IsVisible(); }));
  EXPECT_EQ(State(), kPopupShown);
  EXPECT_EQ(PopupRect(), (RECT{302, 141, 502, 261}));
  EXPECT_THAT(m_client->heard, ElementsAre(L"complete", L"adjust", L"show"));
  EXPECT_EQ(GetWindow(FindPopupWindow(), GW_OWNER), m_screen.Top());
  COLORREF key = 0;
  GetLayeredWindowAttributes(FindPopupWindow(), &key, nullptr, nullptr);
  EXPECT_EQ(key, RGB(255, 0, 255));

  EXPECT_EQ(m_client->LoadDocument(), S_OK);
  EXPECT_EQ(m_client->Close(true, false), S_OK);
  EXPECT_THAT(m_client->heard, ElementsAre(L"complete", L"adjust", L"show", L"dismiss"));
  EXPECT_EQ(State(), kPopupClosed);
  EXPECT_EQ(m_client->LoadDocument(), E_UNEXPECTED);
  ExpectNothingOpen();
}

TEST_F(PopupWindowOnDesktop, EachKindHasItsOwnActivationAndShadow) {
  const struct {
    UINT kind;
    bool activates;
    bool hasShadow;
  } cases[] = {{2, true, true},  {10, false, false}, {3, true, true},   {4, false, true},
               {5, false, true}, {11, true, true},   {14, false, true}, {77, true, true}};
  for (const auto& [kind, activates, hasShadow] : cases) {
    SCOPED_TRACE(kind);
    standin::MoveMouseTo(CenterOf(kAnchor));
    Open(PopupKind{kind});
    EXPECT_EQ(GetActiveWindow() == FindPopupWindow(), activates);
    EXPECT_EQ((GetClassLongPtrW(FindPopupWindow(), GCL_STYLE) & CS_DROPSHADOW) != 0, hasShadow);
    PopupKind open{};
    EXPECT_EQ(CPopupClientBase::GetOpenPopupKind(&open), S_OK);
    EXPECT_EQ(open, PopupKind{kind});
    EXPECT_EQ(CPopupClientBase::GetOpenPopupKind(nullptr), E_POINTER);
  }
  m_client->Close(false, false);
  PopupKind open = kPopupKindDropDown;
  EXPECT_EQ(CPopupClientBase::GetOpenPopupKind(&open), S_FALSE);
  EXPECT_EQ(open, kPopupKindNone);
}

TEST_F(PopupWindowOnDesktop, ASecondPopupClosesTheFirstWhichCanThenDoItNoHarm) {
  Open(kPopupKindNotification);
  const auto second = MakeObject<CSampleClient>();
  ASSERT_EQ(Load(*second, Request(kAnyDocument, kPopupKindNotification)), S_OK);
  EXPECT_THAT(m_client->heard, ElementsAre(L"dismiss"));
  EXPECT_FALSE(m_client->HasWindow());

  EXPECT_EQ(m_client->Close(false, false), S_OK);
  EXPECT_THAT(m_hooks.Types(), ElementsAre(WH_MOUSE_LL));
  ShowPendingPopup();
  standin::ClickAt(kOnPage);
  ExpectNothingOpen();
}

TEST_F(PopupWindowOnDesktop, CanBeClosedFromAnotherThread) {
  Open(kPopupKindNotification);
  auto closed = std::async([&] { return m_client->PopupWindow()->Close(true, false); });
  ASSERT_TRUE(PumpUntil([] { return !FindPopupWindow(); }));
  EXPECT_EQ(closed.get(), S_OK);
  EXPECT_THAT(m_client->heard, ElementsAre(L"dismiss"));
  ExpectNothingOpen();
}

TEST_F(PopupWindowOnDesktop, FollowsItsDocumentAndItsOwnersLeftEdge) {
  m_client->onCall = [&](std::wstring_view call) {
    if (call != L"show") return;
    m_client->SetHeight(150);
    m_client->Relayout();
  };
  Open(kPopupKindDropDown);
  EXPECT_EQ(PopupRect(), (RECT{295, 130, 495, 280}));

  m_client->SetHeight(180);
  SetWindowPos(m_screen.Top(), nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(m_client->PopupWindow()->RelayoutAsync(false), S_OK);
  EXPECT_EQ(Height(PopupRect()), 150);
  PumpMessages();
  EXPECT_EQ(PopupRect(), (RECT{315, 130, 515, 310}));
  EXPECT_EQ(WindowRectOf(GetWindow(FindPopupWindow(), GW_CHILD)), PopupRect());
}

TEST_F(PopupWindowOnDesktop, ClosesItselfAfterATimeThatWasSetWhileItWasOpen) {
  EXPECT_EQ(m_client->SetAutoCloseTimeout(1), E_FAIL);
  EXPECT_EQ(NewPopup()->SetAutoCloseTimeout(1), S_FALSE);
  EXPECT_EQ(NewPopup()->ShowDeferred(), S_FALSE);
  Open(kPopupKindNotification);
  EXPECT_EQ(m_client->SetAutoCloseTimeout(60'000), S_OK);
  EXPECT_EQ(m_client->SetAutoCloseTimeout(0), S_OK);
  EXPECT_FALSE(ExpireAutoClose());

  EXPECT_EQ(m_client->SetAutoCloseTimeout(20), S_OK);
  EXPECT_TRUE(PumpUntil([&] { return State() == kPopupClosed; }));
  UINT time = 0;
  m_client->GetAutoCloseTimeout(&time);
  EXPECT_EQ(time, 20U);
  ExpectNothingOpen();
}

TEST_F(PopupWindowOnDesktop, NeedsAnOwnerThatCanBeSeenExceptInChrome) {
  const struct {
    BrowserType browser;
    int ownerShown;
    PopupKind kind;
    HRESULT expected;
    bool isOwned;
  } cases[] = {
      {kBrowserTypeFirefox, SW_HIDE, kPopupKindNotification, E_FAIL},
      {kBrowserTypeIE, SW_HIDE, kPopupKindNotification, S_OK, true},
      {kBrowserTypeChrome, SW_HIDE, kPopupKindNotification, S_OK, false},
      {kBrowserTypeChrome, SW_HIDE, kPopupKindOwned, E_FAIL},
      {kBrowserTypeChrome, SW_HIDE, kPopupKindOfferPage, E_FAIL},
      {kBrowserTypeIE, SW_MINIMIZE, kPopupKindNotification, E_FAIL},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    UseBrowser(row.browser);
    ShowWindow(m_screen.Top(), row.ownerShown);
    EXPECT_EQ(Load(*m_client, Request(kAnyDocument, row.kind)), row.expected);
    EXPECT_EQ(m_client->HasWindow(), SUCCEEDED(row.expected));
    EXPECT_EQ(GetWindow(FindPopupWindow(), GW_OWNER) != nullptr, row.isOwned);
    if (m_client->HasWindow()) {
      ShowPendingPopup();
      EXPECT_EQ(PopupRect(), (RECT{295, 130, 495, 250}));
    }
  }
}

TEST_F(PopupWindowOnDesktop, AMissingDocumentIsAFailureAndLeavesNoWindow) {
  ASSERT_EQ(m_client->Create(Request(L"res://MISSING.HTML", kPopupKindToolbarPanel)), S_OK);
  EXPECT_HRESULT_FAILED(m_client->LoadDocument());
  EXPECT_THAT(m_client->heard, ElementsAre(L"dismiss"));
  ExpectNothingOpen();
}

TEST_F(PopupWindowOnDesktop, OneWhoseViewHasGoneBeforeItCouldShowIsClosedWithItsHooks) {
  ASSERT_EQ(Load(*m_client, Request(kAnyDocument, kPopupKindNotification)), S_OK);
  ASSERT_TRUE(DestroyWindow(GetWindow(FindPopupWindow(), GW_CHILD)));
  SendMessageW(FindPopupWindow(), WM_TIMER, kPopupTimerDeferredShow, 0);
  EXPECT_THAT(m_client->heard, ElementsAre(L"complete", L"dismiss"));
  EXPECT_EQ(State(), kPopupClosed);
  ExpectNothingOpen();
}

TEST_F(PopupWindowOnDesktop, AStepThatFailsEndsCreateBeforeTheWindowHoldsItsClient) {
  EXPECT_EQ(m_client->Create(Request(nullptr, kPopupKindNotification)), E_INVALIDARG);
  EXPECT_FALSE(m_client->HasWindow());
  m_client = MakeObject<CSampleClient>();
  EXPECT_EQ(LiveObjectCount(), 1U);
  ExpectNothingOpen();
}

TEST_F(PopupWindowOnDesktop, RefusesToWriteThroughANullPointer) {
  Open(kPopupKindNotification);
  EXPECT_EQ(m_client->GetState(nullptr), E_POINTER);
  EXPECT_EQ(m_client->OnBehaviorEvent(nullptr, nullptr, L"go", kButtonClick, nullptr, nullptr),
            E_POINTER);
  EXPECT_THAT(m_client->heard, IsEmpty());
  EXPECT_EQ(State(), kPopupShown);
}

TEST_F(PopupWindowOnDesktop, RegistersItsModulesOnlyWhileItIsOpen) {
  const UniqueModule alertModule{
      LoadLibraryExW(JoinPath(m_sandbox.Layout().programFolder, L"MUI\\0409\\uiAlert.loc").c_str(),
                     nullptr, LOAD_LIBRARY_AS_DATAFILE)};
  const auto isRegistered = [] {
    return FindInResourceInstances(L"ALERTDLG.HTM", RT_HTML).has_value();
  };
  const HMODULE extras[] = {nullptr, alertModule.Get()};
  for (const bool asExtra : {false, true}) {
    ComPtr<IPopupWindow> popup = NewPopup();
    popup->SetContent(asExtra ? ThisModule() : alertModule.Get(), L"res://ALERTDLG.HTM", extras,
                      asExtra ? 2 : 0);
    ASSERT_EQ(popup->Show(m_screen.Page(), &kAnchor, Browser(), kPopupKindFlat), S_OK);
    EXPECT_EQ(popup->LoadDocument(), S_OK);
    EXPECT_TRUE(isRegistered());

    popup.Reset();
    EXPECT_FALSE(isRegistered());
    EXPECT_EQ(GetResourceInstance(), GetLocalizedResourceModule());
    ExpectNothingOpen();
  }
}

TEST_F(PopupWindowOnDesktop, AClientThatNobodyElseHoldsMayCloseFromInsideAnyCall) {
  for (const std::wstring_view moment :
       {L"complete", L"adjust", L"show", L"button go", L"dismiss"}) {
    CSampleClient* client = m_client.Get();
    client->onCall = [&](std::wstring_view call) {
      if (call != moment) return;
      client->Close(false, true);
      m_client.Reset();
    };
    ASSERT_EQ(client->Create(Request(kAnyDocument, kPopupKindNotification)), S_OK);
    client->LoadDocument();
    SendMessageW(FindPopupWindow(), WM_TIMER, kPopupTimerDeferredShow, 0);
    if (m_client) ASSERT_TRUE(ShowPendingPopup().Click("go"));
    if (m_client) SendMessageW(FindPopupWindow(), WM_CLOSE, 0, 0);

    ExpectNothingOpen();
    EXPECT_EQ(LiveObjectCount(), 0U);
    m_client = MakeObject<CSampleClient>();
  }
}

TEST_F(PopupWindowOnDesktop, EveryFailureOnTheWayIsAnsweredAndLeavesNothingBehind) {
  const PopupRequest request = Request(kAnyDocument, kPopupKindNotification);
  const auto expectOpenOrClean = [&](HRESULT result) {
    EXPECT_EQ(m_client->HasWindow(), SUCCEEDED(result));
    if (SUCCEEDED(result)) m_client->Close(true, false);
    m_client = MakeObject<CSampleClient>();
    EXPECT_EQ(LiveObjectCount(), 1U);
    ExpectNothingOpen();
  };
  for (uint32_t skip = 0; !HasFailure(); ++skip) {
    probe::Fail("", {.skip = skip, .times = 1});
    const HRESULT result = Load(*m_client, request);
    const std::optional<std::string> failed = probe::LastFailedOperation();
    probe::ClearFaults();
    SCOPED_TRACE(failed.value_or("none"));
    expectOpenOrClean(result);
    if (!failed) break;
  }
  uint32_t addressesLost = 0;
  for (uint32_t skip = 0; !HasFailure(); ++skip) {
    std::optional<CAllocationFault> fault{skip};
    const HRESULT result = Load(*m_client, request);
    const bool hasStruck = fault->HasStruck();
    fault.reset();
    SCOPED_TRACE(skip);
    EXPECT_THAT(result, testing::AnyOf(S_OK, E_OUTOFMEMORY, E_FAIL));
    addressesLost += result == E_FAIL;
    expectOpenOrClean(result);
    if (!hasStruck) break;
  }
  EXPECT_EQ(addressesLost, 1U) << "only the copy of the address answers E_FAIL";

  // Which allocation that is: the document comes first, the address after it.
  const ComPtr<IPopupWindow> popup = NewPopup();
  const auto setContentFailingFirstAllocation = [&] {
    const CAllocationFault fault;
    return popup->SetContent(ThisModule(), kAnyDocument, nullptr, 0);
  };
  EXPECT_EQ(setContentFailingFirstAllocation(), E_OUTOFMEMORY);
  EXPECT_EQ(popup->SetContent(ThisModule(), kAnyDocument, nullptr, 0), S_OK);
  EXPECT_EQ(setContentFailingFirstAllocation(), E_FAIL);
}

}  // namespace
}  // namespace vo
