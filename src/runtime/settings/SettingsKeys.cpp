#include "runtime/settings/SettingsKeys.h"

#include "runtime/Failure.h"
#include "runtime/user/UserSid.h"

namespace vo {

std::wstring UserToolbarKey(std::wstring_view subKey) {
  std::wstring path = kToolbarKey;
  if (std::wstring sid; SUCCEEDED(TRACE_IF_FAILED(GetCurrentUserSid(sid)))) {
    path.append(L"\\").append(sid);
  }
  if (!subKey.empty()) path.append(L"\\").append(subKey);
  return path;
}

}  // namespace vo
