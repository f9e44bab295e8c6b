#include "runtime/user/UserSid.h"

#include <sddl.h>

#include "runtime/Failure.h"
#include "sdk/base/Locks.h"
#include "support/Handles.h"

namespace vo {
namespace {

constinit qk::CCriticalSection g_currentUserLock;
std::wstring g_currentUserSid;

HRESULT OpenTokenOfProcess(UniqueHandle& token) noexcept {
  RETURN_LAST_ERROR_IF(!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()));
  return S_OK;
}

HRESULT OpenEffectiveToken(UniqueHandle& token) noexcept {
  constexpr BOOL kOpenAsSelf = TRUE;
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, kOpenAsSelf, token.Put())) return S_OK;
  RETURN_LAST_ERROR_IF(GetLastError() != ERROR_NO_TOKEN);
  return OpenTokenOfProcess(token);
}

HRESULT ReadUserSid(HRESULT (*openToken)(UniqueHandle&), std::wstring& sid) {
  UniqueHandle token;
  RETURN_IF_FAILED(openToken(token));

  struct {
    TOKEN_USER user;
    BYTE roomForSid[SECURITY_MAX_SID_SIZE];
  } information{};
  DWORD size = 0;
  RETURN_LAST_ERROR_IF(
      !GetTokenInformation(token.Get(), TokenUser, &information, sizeof information, &size));
  RETURN_HR_IF(E_FAIL, !IsValidSid(information.user.User.Sid));

  UniqueLocal<wchar_t> text;
  RETURN_LAST_ERROR_IF(!ConvertSidToStringSidW(information.user.User.Sid, text.Put()));
  sid = text.Get();
  return S_OK;
}

}  // namespace

std::wstring ReadTokenUserSid() {
  std::wstring sid;
  ReadUserSid(OpenEffectiveToken, sid);
  return sid;
}

HRESULT GetCurrentUserSid(std::wstring& sid) noexcept {
  return Guarded(E_FAIL, [&]() -> HRESULT {
    const qk::CScopedLock lock{g_currentUserLock};
    if (g_currentUserSid.empty()) g_currentUserSid = ReadTokenUserSid();
    RETURN_HR_IF(E_FAIL, g_currentUserSid.empty());
    sid = g_currentUserSid;
    return S_OK;
  });
}

bool GetProcessUserSidString(std::wstring& sid) noexcept {
  return Guarded(false, [&] { return SUCCEEDED(ReadUserSid(OpenTokenOfProcess, sid)); });
}

}  // namespace vo
