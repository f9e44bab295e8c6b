#include <future>

#include "runtime/channels/ProductUi.h"
#include "sdk/channels/Pipe.h"
#include "support/DataCollections.h"
#include "support/Format.h"
#include "support/Guid.h"
#include "tests/runtime/channels/InSession.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using testing::AllOf;
using testing::Each;
using testing::SizeIs;

constexpr wchar_t kReadyLaunch[] =
    L"{B1000078-7F3C-4E21-9B6D-000000000078} {B1000025-7F3C-4E21-9B6D-000000000025}";
constexpr wchar_t kConnectLaunch[] =
    L"{B1000047-7F3C-4E21-9B6D-000000000047} {B1000072-7F3C-4E21-9B6D-000000000072}";

class ProductUi : public ProductTest {
 protected:
  ProductUi() { probe::SetKnob("qkBase.SkipWaits", 1); }

  HRESULT Send() {
    GUID id = UIREQ_ShowMainUiPage;
    return SendProductUIRequest(id, m_request.Get());
  }

  static void HideObject(uint32_t lookups = UINT32_MAX) {
    probe::Fail("qkPipe.FindRemoteObject", {.result = kChannelNotFound, .times = lookups});
  }

  UniqueHandle CreateReadyMutex(bool held) const {
    const std::wstring name =
        Format(L"UI.IPC.Ready.{{B1000054-7F3C-4E21-9B6D-000000000054}}{}", m_sessionId);
    return UniqueHandle{CreateMutexW(nullptr, held, name.c_str())};
  }

  // The mutex's name is global, so each test has a session of its own.
  const DWORD m_sessionId = GetCurrentProcessId();
  const CInSession m_session{m_sessionId};
  const ComPtr<IQkDataCollection2> m_request = qk::CreateDataCollection();
};

// A mutex is free to the thread that holds it, so the request comes from another.
template <class Function>
auto OnAnotherThread(Function function) {
  return std::async(std::launch::async, function).get();
}

TEST_F(ProductUi, ARunningInterfaceGetsTheRequestAtOnceAndKeepsItsMutex) {
  const UniqueHandle ready = CreateReadyMutex(false);
  m_request->SetDword(kUiIndexPageSection, 22);
  EXPECT_EQ(Send(), S_OK);

  EXPECT_THAT(probe::Records("product-ui"),
              ElementsAre(L"{100:22, 0:{B100004E-7F3C-4E21-9B6D-00000000004E}}"));
  EXPECT_THAT(probe::Records("channel"),
              ElementsAre(Format(L"{{B100002A-7F3C-4E21-9B6D-00000000002A}}{}", m_sessionId)));
  EXPECT_THAT(probe::Records("launch"), IsEmpty());
  EXPECT_EQ(OnAnotherThread([&] { return WaitForSingleObject(ready.Get(), 0); }), WAIT_OBJECT_0);
}

TEST_F(ProductUi, SomeRequestsTravelUnderAnotherIdOrWithASecondOne) {
  const uint32_t cases[][3] = {
      {0xB1000037, 0xB1000021, 0xB1000037},
      {0xB1000021, 0xB1000021, 0xB1000037},
      {0xB1000083, 0xB1000083, 0xB1000008},
  };
  for (const auto& [given, sent, second] : cases) {
    GUID id = MakeId(given);
    EXPECT_EQ(SendProductUIRequest(id, nullptr), S_OK);
    EXPECT_EQ(id, MakeId(sent));
    EXPECT_THAT(probe::TakeRecords("product-ui"),
                ElementsAre(Format(L"{{0:{}, 2:{}}}", GuidToString(MakeId(sent)),
                                   GuidToString(MakeId(second)))));
  }
}

TEST_F(ProductUi, ABusyInterfaceIsGivenTenSeconds) {
  const UniqueHandle ready = CreateReadyMutex(true);
  EXPECT_EQ(OnAnotherThread([&] { return Send(); }), S_OK);
  EXPECT_THAT(probe::Records("launch"), ElementsAre(kReadyLaunch));
  EXPECT_THAT(probe::Records("wait"), ElementsAre(L"100", L"10000"));
  EXPECT_THAT(probe::TakeRecords("product-ui"), SizeIs(1));

  probe::SetKnob("qkBase.LaunchedProcessEnds", 1);
  EXPECT_EQ(OnAnotherThread([&] { return Send(); }), S_FALSE);
  probe::Fail("qkBase.LaunchProcess", {.result = E_ACCESSDENIED});
  EXPECT_EQ(OnAnotherThread([&] { return Send(); }), E_ACCESSDENIED);
  EXPECT_THAT(probe::Records("product-ui"), IsEmpty());
}

TEST_F(ProductUi, AMutexThatComesFreeAsTheLaunchedProcessEndsCountsAndIsGivenBack) {
  const UniqueHandle ready = CreateReadyMutex(false);
  probe::Fail("qkBase.Wait", {.times = 1});
  probe::SetKnob("qkBase.LaunchedProcessEnds", 1);
  EXPECT_EQ(Send(), S_OK);
  EXPECT_THAT(probe::Records("launch"), ElementsAre(kReadyLaunch));
  EXPECT_FALSE(ReleaseMutex(ready.Get())) << "the request kept the mutex";
}

TEST_F(ProductUi, AMutexWhoseHolderHasDiedIsGivenBackToo) {
  const UniqueHandle ready = OnAnotherThread([&] { return CreateReadyMutex(true); });
  EXPECT_EQ(Send(), S_OK);
  EXPECT_THAT(probe::Records("launch"), IsEmpty());
  EXPECT_FALSE(ReleaseMutex(ready.Get())) << "the request kept the mutex";
}

TEST_F(ProductUi, AMissingInterfaceIsStartedAndLookedForUntilItAppears) {
  HideObject(3);
  EXPECT_EQ(Send(), S_OK);
  EXPECT_THAT(probe::Records("launch"), ElementsAre(kConnectLaunch));
  EXPECT_THAT(probe::Records("wait"), ElementsAre(L"5000", L"5000", L"5000"));
  EXPECT_THAT(probe::Records("product-ui"), SizeIs(1));
}

wchar_t* WINAPI GiveInstallCommandLine() {
  static wchar_t commandLine[] = L"setup.exe /quiet /Install";
  return commandLine;
}

TEST_F(ProductUi, TheWaitForItHasALimitWhichIsShorterOnRequestAndDuringInstallation) {
  const auto expectWaits = [&](size_t count, const wchar_t* interval) {
    EXPECT_EQ(Send(), kChannelNotFound);
    EXPECT_THAT(probe::TakeRecords("wait"), AllOf(SizeIs(count), Each(testing::StrEq(interval))));
    EXPECT_THAT(probe::TakeRecords("channel"), SizeIs(count + 1));
  };
  HideObject();
  m_request->SetDword(kUiIndexLaunch, 3);
  expectWaits(59, L"5000");
  {
    const standin::CImportPatch installing{GetModuleHandleW(L"qkBase.dll"), "GetCommandLineW",
                                           GiveInstallCommandLine};
    expectWaits(44, L"1000");
  }
  m_request->SetDword(kUiIndexLaunch, 4);
  expectWaits(44, L"1000");
}

TEST_F(ProductUi, NothingIsSentWhenItCannotOrMayNotBeStarted) {
  HideObject();
  probe::SetKnob("qkBase.LaunchedProcessEnds", 1);
  EXPECT_EQ(Send(), S_FALSE);
  probe::Fail("qkBase.LaunchProcess", {.result = E_ACCESSDENIED});
  EXPECT_EQ(Send(), E_ACCESSDENIED);
  m_request->SetBool(kUiIndexLaunch, false);
  EXPECT_EQ(Send(), kChannelNotFound);
  probe::Fail("qkPipe.FindRemoteObject", {.result = S_FALSE});
  EXPECT_EQ(Send(), kChannelNotFound);
  probe::Fail("qkBase.CreateFromFile");
  EXPECT_EQ(Send(), E_FAIL);
  EXPECT_THAT(probe::Records("product-ui"), IsEmpty());
}

TEST_F(ProductUi, AFailedCallIsCompletedAndAnswered) {
  probe::Fail("qkPipe.CallObject", {.result = E_ABORT, .times = 1});
  EXPECT_EQ(Send(), E_ABORT);
  EXPECT_EQ(probe::CallCount("qkPipe.Complete"), 1U);

  probe::Fail("qkPipe.Complete", {.result = E_UNEXPECTED});
  EXPECT_EQ(Send(), E_UNEXPECTED);

  probe::Fail("qkBase.CreateDataCollection");
  GUID id = UIREQ_ShowMainUiPage;
  EXPECT_EQ(SendProductUIRequest(id, nullptr), E_OUTOFMEMORY);
}

using ProductUiOnDesktop = ProductUi;

BOOL WINAPI RecordAllowedProcess(DWORD process) {
  probe::Record("foreground", std::to_wstring(process));
  return TRUE;
}

TEST_F(ProductUiOnDesktop, TheProcessOfItsMessageWindowMayTakeTheForeground) {
  const standin::CImportPatch patch{GetModuleHandleW(nullptr), "AllowSetForegroundWindow",
                                    RecordAllowedProcess};
  EXPECT_FALSE(AllowProductUIForeground());

  const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                              .lpszClassName = L"{B1000090-7F3C-4E21-9B6D-000000000090}"};
  ASSERT_TRUE(RegisterClassW(&windowClass));
  const Unique<HWND, DestroyWindow> window{CreateWindowW(
      windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
  EXPECT_TRUE(AllowProductUIForeground());
  EXPECT_EQ(Send(), S_OK);
  EXPECT_THAT(probe::Records("foreground"),
              AllOf(SizeIs(2), Each(std::to_wstring(GetCurrentProcessId()))));
}

}  // namespace
}  // namespace vo
