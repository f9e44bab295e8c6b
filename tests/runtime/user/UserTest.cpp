#include "platform/setup/Installer.h"
#include "runtime/user/SettingsPassword.h"
#include "runtime/user/UserSid.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using UserSid = ProductTest;
using SettingsPassword = ProductTest;

BOOL WINAPI RefuseThreadToken(HANDLE, DWORD, BOOL, HANDLE*) {
  SetLastError(ERROR_ACCESS_DENIED);
  return FALSE;
}

// The thread has a token, but not one that it may read.
struct CUnreadableThreadToken {
  standin::CImportPatch patch{GetModuleHandleW(nullptr), "OpenThreadToken", RefuseThreadToken};
};

TEST_F(UserSid, OnlyTheProcessVariantIgnoresTheThreadsToken) {
  const std::wstring user = ReadTokenUserSid();
  EXPECT_THAT(user, testing::StartsWith(L"S-1-5-21-"));

  const CUnreadableThreadToken token;
  EXPECT_EQ(ReadTokenUserSid(), L"");
  std::wstring sid;
  EXPECT_TRUE(GetProcessUserSidString(sid));
  EXPECT_EQ(sid, user);
}

TEST_F(UserSid, TheFirstSuccessIsKeptButNotAFailure) {
  std::wstring sid;
  {
    const CUnreadableThreadToken token;
    EXPECT_EQ(GetCurrentUserSid(sid), E_FAIL);
  }
  EXPECT_EQ(GetCurrentUserSid(sid), S_OK);
  EXPECT_EQ(sid, ReadTokenUserSid());

  const CUnreadableThreadToken token;
  std::wstring again;
  EXPECT_EQ(GetCurrentUserSid(again), S_OK);
  EXPECT_EQ(again, sid);
}

TEST_F(SettingsPassword, ThePasswordLibraryDecidesWhileItCanBeFound) {
  EXPECT_FALSE(IsSettingsPasswordEnabled());
  probe::SetKnob("kxCred.PasswordEnabled", 1);
  EXPECT_TRUE(IsSettingsPasswordEnabled());

  ComPtr<IKxCredStatus> status;
  probe::Fail("qkBase.ExpandPathVariables", {.times = 1});
  EXPECT_EQ(CreatePasswordLibObject(status), kFrameworkLoadFailed);

  const CRegistryKey folders = TestKey(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath());
  ASSERT_EQ(folders.SetString(L"INSTALLDIR", L"C:\\" + std::wstring(250, L'x')), ERROR_SUCCESS);
  EXPECT_EQ(CreatePasswordLibObject(status), kFrameworkFileRefused);
  EXPECT_FALSE(IsSettingsPasswordEnabled());
}

}  // namespace
}  // namespace vo
