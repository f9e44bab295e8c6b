#include <bit>

#include "runtime/channels/ElapsedTimeTracer.h"
#include "runtime/channels/UserCommands.h"
#include "runtime/user/UserSid.h"
#include "sdk/channels/Pipe.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;
using UserCommands = ProductTest;

TEST_F(UserCommands, TheHelpUrlComesOverTheUsersOwnChannelAndTheLibraryIsUnloadedAgain) {
  std::wstring url;
  EXPECT_EQ(GetOnlineHelpUrl(L"toolbar", url), S_OK);

  EXPECT_EQ(url, L"https://help.talvor.example/topics/toolbar");
  EXPECT_THAT(probe::Records("channel"),
              ElementsAre(L"g_voUserCommandChannel_" + ReadTokenUserSid()));
  EXPECT_THAT(probe::Records("user-command"), ElementsAre(LR"({0:6, 11:"toolbar"})"));
  EXPECT_THAT(probe::Records("verified"), testing::Contains(L"qkPipe.dll"));
  EXPECT_EQ(GetModuleHandleW(L"qkPipe.dll"), nullptr);
}

TEST_F(UserCommands, EachFailureOnTheWayIsAnsweredAndNothingIsRetried) {
  const struct {
    const char* operation;
    HRESULT planted;
    HRESULT expected;
  } cases[] = {
      {"qkBase.CreateDataCollection", E_FAIL, E_OUTOFMEMORY},
      {"qkBase.SetValue", E_FAIL, E_OUTOFMEMORY},
      {"qkSigChk.Verify", E_ACCESSDENIED, E_FAIL},
      {"qkPipe.OpenChannel", kChannelNotFound, kChannelNotFound},
      {"qkPipe.OpenChannel", S_FALSE, E_FAIL},
      {"qkPipe.SendCommand", E_ABORT, E_ABORT},
      {"qkPipe.SendCommand", S_FALSE, E_FAIL},
  };
  for (const auto& [operation, planted, expected] : cases) {
    SCOPED_TRACE(operation);
    std::wstring url = L"before";
    probe::Fail(operation, {.result = planted, .times = 1});
    EXPECT_EQ(GetOnlineHelpUrl(L"toolbar", url), expected);
    EXPECT_EQ(url, L"before");

    std::wstring psn = L"before";
    probe::Fail(operation, {.result = planted, .times = 1});
    EXPECT_EQ(GetProductPsn(psn), expected);
    EXPECT_EQ(psn, L"");
  }
}

TEST_F(UserCommands, AnOpenThatSucceedsWithoutAChannelIsAFailure) {
  probe::Fail("qkPipe.OpenChannel", {.result = S_FALSE});
  ComPtr<IOrvBase> reply;
  EXPECT_EQ(SendUserCommand(CreateUserCommand(kUserCmdIeSettingInstalled).Get(), reply), E_FAIL);
}

TEST_F(UserCommands, NullArgumentsLoadNothing) {
  std::wstring url;
  ComPtr<IOrvBase> reply;
  EXPECT_EQ(SendUserCommand(nullptr, CreateUserCommand(kUserCmdGetProductPsn).Get(), reply),
            E_INVALIDARG);
  EXPECT_EQ(GetOnlineHelpUrl(nullptr, url), E_INVALIDARG);
  LaunchOnlineHelp(nullptr, nullptr);
  EXPECT_THAT(probe::Records("verified"), testing::Not(testing::Contains(L"qkPipe.dll")));
}

BOOL WINAPI RefuseThreadToken(HANDLE, DWORD, BOOL, HANDLE*) {
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

TEST_F(UserCommands, AUserWhoCannotBeToldHasNoChannel) {
  const standin::CImportPatch token{GetModuleHandleW(nullptr), "OpenThreadToken",
                                    RefuseThreadToken};
  std::wstring name = L"before";
  std::wstring url = L"before";
  std::wstring psn = L"before";
  EXPECT_EQ(GetUserCommandChannelName(name), E_FAIL);
  EXPECT_EQ(GetOnlineHelpUrl(L"toolbar", url), E_FAIL);
  EXPECT_EQ(GetProductPsn(psn), E_FAIL);
  EXPECT_EQ(name + L' ' + url + L' ' + psn, L"before before ");
  EXPECT_THAT(probe::Records("channel"), IsEmpty());
}

TEST_F(UserCommands, RepliesThatHoldNoTextAreFailures) {
  std::wstring text = L"before";
  EXPECT_EQ(GetOnlineHelpUrl(L"", text), E_FAIL);
  probe::SetKnob("qkPipe.WrongReplies", 1);
  EXPECT_EQ(GetOnlineHelpUrl(L"toolbar", text), E_FAIL);
  EXPECT_EQ(text, L"before");
  EXPECT_EQ(GetProductPsn(text), E_FAIL);
}

TEST_F(UserCommands, TheSerialNumberIsCutAt127Characters) {
  std::wstring psn;
  EXPECT_EQ(GetProductPsn(psn), S_OK);
  EXPECT_EQ(psn, L"PSN7K2M4Q9X1");
  EXPECT_THAT(probe::Records("user-command"), ElementsAre(L"{0:3}"));

  probe::SetKnob("qkPipe.PsnLength", 200);
  EXPECT_EQ(GetProductPsn(psn), S_OK);
  EXPECT_EQ(psn, L"PSN7K2M4Q9X1" + std::wstring(115, L'0'));
}

BOOL WINAPI RecordForeground(HWND window) {
  probe::Record("foreground", std::to_wstring(std::bit_cast<uint64_t>(window)));
  return TRUE;
}

TEST_F(UserCommands, TheHelpViewerComesToTheFrontOnlyWhenTheReplyNamesIt) {
  const standin::CImportPatch patch{GetModuleHandleW(nullptr), "SetForegroundWindow",
                                    RecordForeground};
  HWND caller = std::bit_cast<HWND>(uint64_t{5'000'000'000});
  LaunchOnlineHelp(L"ratings", caller);
  EXPECT_THAT(probe::Records("user-command"),
              ElementsAre(LR"({0:5, 1:5000000000q, 11:"ratings"})"));

  probe::SetKnob("qkPipe.HelpWindow", 77);
  LaunchOnlineHelp(L"ratings", caller);
  probe::SetKnob("qkPipe.WrongReplies", 1);
  LaunchOnlineHelp(L"ratings", caller);
  EXPECT_THAT(probe::Records("foreground"), ElementsAre(L"77"));
}

TEST_F(UserCommands, OnlyACallThatReachesTheThresholdIsTraced) {
  const auto take = [&](const CElapsedTimeTracer::Label& label, std::chrono::milliseconds time) {
    Clock().SetUptime(1h);
    const CElapsedTimeTracer tracer{label};
    Clock().SetUptime(1h + time);
  };
  const size_t before = Traces().size();
  take(L"quick", 99ms);
  take(nullptr, 500ms);
  take(L"slow", 100ms);
  take(CMDSET_UserCommand, 250ms);

  const std::vector<std::wstring> traces = Traces();
  EXPECT_THAT(std::span{traces}.subspan(before),
              ElementsAre(HasSubstr(L"slow took 100 ms"),
                          HasSubstr(L"{B100002E-7F3C-4E21-9B6D-00000000002E} took 250 ms")));
}

}  // namespace
}  // namespace vo
