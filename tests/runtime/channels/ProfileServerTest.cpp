#include "platform/servicehost/Knobs.h"
#include "platform/setup/Installer.h"
#include "runtime/channels/ProfileServer.h"
#include "runtime/channels/ProfileService.h"
#include "runtime/channels/ProtectionForceLoad.h"
#include "runtime/product/ProductRegistry.h"
#include "runtime/product/ProductSilo.h"
#include "sdk/channels/Pipe.h"
#include "tests/runtime/channels/InSession.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using namespace std::chrono_literals;

constexpr wchar_t kForceLoad[] = L"ForceLoad runtime_tests.exe";

class ProfileServer : public ProductTest {
 protected:
  static void StopServer() { probe::SetKnob(standin::kActivityModuleKnob, 0); }

  static void SetProductValue(const wchar_t* subKey, const wchar_t* name, const wchar_t* text) {
    const std::wstring path = qk::GetProductRegistryPath().value() + subKey;
    EXPECT_EQ(TestKey(HKEY_LOCAL_MACHINE, path).SetString(name, text), ERROR_SUCCESS);
  }

  const std::wstring m_addModule =
      L"AddModule " + m_sandbox.Layout().programFolder + L"\\voActivity.dll (QVO Keyvane Service)";
};

TEST_F(ProfileServer, EachRequestArrivesOverTheSessionsChannel) {
  const CInSession session{12};
  probe::SetKnob("qkPipe.ProfileState", 3);
  ComPtr<IQkDataCollection> profiles;
  ComPtr<IQkDataElement> path;
  ASSERT_EQ(GetProfileInfo(profiles), S_OK);
  EXPECT_EQ(GetLocalDataPath(path), S_OK);
  EXPECT_EQ(StartSignIn(), S_OK);
  EXPECT_EQ(LaunchMainUi(), S_OK);

  uint32_t state = 0;
  EXPECT_TRUE(GetCollectionItem(profiles.Get(), 0)->GetDword(100004, &state));
  EXPECT_EQ(state, 3U);
  EXPECT_FALSE(GetCollectionItem(profiles.Get(), 1));
  EXPECT_FALSE(GetCollectionElement(profiles.Get(), 0));
  EXPECT_EQ(ViewOf(path), L"%QKDATA%\\Keyvane");
  EXPECT_THAT(probe::Records("profile-server"),
              ElementsAre(L"GetProfileInfo {0:false, 1:false}", L"GetLocalDataPath", L"StartSignIn",
                          L"LaunchMainUi"));
  EXPECT_THAT(probe::Records("channel"),
              testing::Each(testing::StrEq(L"VO_PS_{B1000035-7F3C-4E21-9B6D-000000000035}_12")));
  EXPECT_EQ(probe::CallCount("qkHost.GetServices"), 0U);
}

TEST_F(ProfileServer, AMissingOrUnfitReplyGivesNoObject) {
  ComPtr<IQkDataCollection> profiles;
  ComPtr<IQkDataElement> path;
  probe::Fail("qkPipe.SendCommand", {.result = kFrameworkOk, .times = 2});
  EXPECT_EQ(GetProfileInfo(profiles), S_FALSE);
  EXPECT_EQ(GetLocalDataPath(path), kFrameworkOk);

  probe::SetKnob("qkPipe.WrongReplies", 1);
  EXPECT_EQ(GetProfileInfo(profiles), E_NOINTERFACE);
  EXPECT_EQ(GetLocalDataPath(path), E_NOINTERFACE);

  probe::Fail("qkBase.SetValue");
  EXPECT_EQ(GetProfileInfo(profiles), E_FAIL);
  probe::Fail("qkBase.CreateDataCollection");
  EXPECT_EQ(GetProfileInfo(profiles), E_OUTOFMEMORY);
  EXPECT_FALSE(profiles || path);
}

TEST_F(ProfileServer, EveryRequestAnswersWhatWentWrongWithTheChannel) {
  const auto expectFromAll = [](HRESULT expected) {
    ComPtr<IQkDataCollection> profiles;
    ComPtr<IQkDataElement> path;
    EXPECT_THAT((std::array{GetProfileInfo(profiles), GetLocalDataPath(path), StartSignIn(),
                            LaunchMainUi()}),
                testing::Each(expected));
  };
  probe::Fail("qkPipe.SendCommand", {.result = E_ABORT});
  expectFromAll(E_ABORT);
  {
    const CInSession unknown{std::nullopt};
    expectFromAll(E_FAIL);
  }
  probe::Fail("qkPipe.OpenChannel", {.result = kChannelNotFound});
  expectFromAll(kChannelUnavailable);
  probe::Fail("qkBase.CreateFromFile");
  expectFromAll(E_FAIL);
}

TEST_F(ProfileServer, AServerThatIsNotRunningIsStartedAndTriedOnceMore) {
  StopServer();
  EXPECT_EQ(StartSignIn(), S_OK);
  EXPECT_THAT(probe::TakeRecords("service-host"), ElementsAre(kForceLoad, m_addModule));
  EXPECT_EQ(probe::TakeRecords("channel").size(), 2U);

  probe::Fail("qkPipe.OpenChannel", {.times = 1});
  EXPECT_EQ(StartSignIn(), S_OK);
  EXPECT_THAT(probe::Records("service-host"), IsEmpty());
  EXPECT_EQ(probe::TakeRecords("channel").size(), 2U);

  StopServer();
  probe::Fail("qkHost.GetServices");
  EXPECT_EQ(StartSignIn(), kChannelUnavailable);
  EXPECT_EQ(probe::TakeRecords("channel").size(), 1U);
}

TEST_F(ProfileServer, ACheckOfTheServiceChangesNothing) {
  EXPECT_EQ(EnsureProfileService(true), S_OK);
  StopServer();
  EXPECT_EQ(EnsureProfileService(true), S_FALSE);
  EXPECT_THAT(probe::Records("service-host"), IsEmpty());

  // No service is then known to be a user session's.
  probe::Fail("qkHost.GetServiceCommandLine");
  EXPECT_EQ(EnsureProfileService(true), S_OK);
  probe::Fail("qkHost.GetServices", {.result = E_ABORT});
  EXPECT_EQ(EnsureProfileService(true), E_ABORT);
  probe::Fail("qkSigChk.Verify");
  EXPECT_EQ(EnsureProfileService(true), E_FAIL);
}

TEST_F(ProfileServer, TheProtectionIsForcedUnlessTheLoaderDeclinesOrThereIsASilo) {
  const auto startService = [] {
    StopServer();
    EXPECT_EQ(EnsureProfileService(false), S_OK);
    return probe::TakeRecords("service-host");
  };
  probe::SetKnob("qkHost.NeedsForceLoad", 0);
  EXPECT_THAT(startService(), ElementsAre(m_addModule));
  probe::Fail("qkHost.NeedsForceLoad");
  SetProductValue(L"", L"ProductSilo", L"");
  EXPECT_THAT(startService(), ElementsAre(kForceLoad, m_addModule));
  probe::Fail("qkHost.ForceLoad", {.times = 1});
  EXPECT_THAT(startService(), ElementsAre(m_addModule));
  SetProductValue(L"", L"ProductSilo", L"any");
  EXPECT_THAT(startService(), ElementsAre(m_addModule));
}

TEST_F(ProfileServer, TheProductsOwnServiceAddsNoModule) {
  StopServer();
  for (const uint32_t skip : {0, 1}) {
    probe::Fail("qkBase.ExpandPathVariables", {.skip = skip, .times = 1});
    EXPECT_EQ(EnsureProfileService(false), E_UNEXPECTED);
  }
  EXPECT_THAT(probe::TakeRecords("service-host"), ElementsAre(kForceLoad));

  const CRegistryKey variables = TestKey(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath());
  ASSERT_EQ(variables.SetString(L"SERVICEFILENAME", L"RUNTIME_tests.EXE"), ERROR_SUCCESS);
  EXPECT_EQ(EnsureProfileService(false), HRESULT_FROM_WIN32(ERROR_NOT_READY));
  EXPECT_THAT(probe::Records("service-host"), IsEmpty());
}

using ForceLoad = ProfileServer;

TEST_F(ForceLoad, EachObstacleHasItsCode) {
  probe::Fail("qkHost.ForceLoad", {.result = E_ABORT});
  EXPECT_EQ(QUIL::KLT::ForceLoad(), E_ABORT);
  probe::Fail("qkBase.CreateObject");
  EXPECT_EQ(QUIL::KLT::ForceLoad(), static_cast<HRESULT>(0x80080001));
  probe::Fail("qkBase.GetObjectCreationService");
  EXPECT_EQ(QUIL::KLT::ForceLoad(), E_UNEXPECTED);
  SetProductValue(L"", L"ProductSilo", L"any");
  EXPECT_EQ(QUIL::KLT::ForceLoad(), static_cast<HRESULT>(0x8007139F));
}

TEST_F(ForceLoad, OneTaskRunsInAProcessAndLaterWorkersStayIdle) {
  Clock().SetUptime(149'999ms);
  qk::CWorkerThread worker;
  for (const char* operation : {"qkBase.StartWorker", "qkBase.PostWorkItem"}) {
    probe::Fail(operation, {.times = 1});
    EXPECT_EQ(StartForceLoadOnce(worker), E_FAIL) << operation;
  }
  EXPECT_EQ(StartForceLoadOnce(worker), S_OK);
  worker.Stop();
  EXPECT_THAT(probe::Records("service-host"), ElementsAre(kForceLoad));

  EXPECT_EQ(StartForceLoadOnce(worker), S_OK);
  EXPECT_FALSE(worker.IsRunning());
}

TEST_F(ForceLoad, TheMachineHasJustStartedForItsFirst150SecondsEvenAfterTheTickCountWraps) {
  constexpr auto kTickCountWraps = std::chrono::milliseconds{uint64_t{1} << 32};
  const std::pair<std::chrono::milliseconds, bool> cases[] = {
      {0ms, true},
      {149'999ms, true},
      {150s, false},
      {kTickCountWraps + 1s, false},
      {kTickCountWraps * 3 + 149s, false},
  };
  for (const auto& [uptime, justStarted] : cases) {
    Clock().SetUptime(uptime);
    EXPECT_EQ(HasMachineJustStarted(), justStarted) << uptime.count();
  }
}

TEST_F(ForceLoad, ATaskThatRunsTooLateLoadsNothing) {
  Clock().SetUptime(150s);
  qk::CWorkerThread worker;
  EXPECT_EQ(StartForceLoadOnce(worker), S_OK);
  worker.Stop();
  EXPECT_THAT(probe::Records("service-host"), IsEmpty());
}

using ProductSilo = ProfileServer;

TEST_F(ProductSilo, TheChromeExtensionIdIsReadAfreshEachTime) {
  std::wstring id;
  SetProductValue(L"\\Browser Framework\\Chrome", L"EXTENSIONID", L"abcdef");
  EXPECT_EQ(GetChromeExtensionId(id), S_OK);
  EXPECT_EQ(id, L"abcdef");

  RegDeleteTreeW(HKEY_LOCAL_MACHINE, qk::GetProductRegistryPath().value().c_str());
  EXPECT_EQ(GetChromeExtensionId(id), E_FAIL);
  EXPECT_EQ(id, L"");
}

TEST_F(ProductSilo, IsAnErrorOnlyWhenTheProductsKeyCannotBeOpened) {
  const auto aSiloError = testing::Contains(HasSubstr(L"Cannot read ProductSilo"));
  EXPECT_FALSE(IsProductSiloSet());
  EXPECT_THAT(TracedErrors(), testing::Not(aSiloError)) << "no such value";
  const std::wstring path = qk::GetProductRegistryPath().value();
  ASSERT_EQ(TestKey(HKEY_LOCAL_MACHINE, path).SetDword(L"ProductSilo", 1), ERROR_SUCCESS);
  EXPECT_FALSE(IsProductSiloSet());
  EXPECT_THAT(TracedErrors(), testing::Not(aSiloError)) << "a value that is no text";

  RegDeleteTreeW(HKEY_LOCAL_MACHINE, path.c_str());
  EXPECT_FALSE(IsProductSiloSet());
  EXPECT_THAT(TracedErrors(), aSiloError);
}

}  // namespace
}  // namespace vo
