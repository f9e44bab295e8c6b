#include "browsers/settings/UserSettings.h"

#include "runtime/Failure.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/user/UserSid.h"
#include "support/Files.h"

namespace vo {

UserKeyPaths CurrentUserKeyPaths() noexcept {
  return Guarded(UserKeyPaths{}, [] {
    const std::wstring sid = ReadTokenUserSid();
    if (sid.empty()) return UserKeyPaths{};
    const std::wstring toolbar = JoinPath(kToolbarKey, sid);
    return UserKeyPaths{toolbar, JoinPath(toolbar, kDefaultSearchSubKey),
                        JoinPath(toolbar, kHomePageSubKey)};
  });
}

std::wstring AddSearchProviderValueName(uint32_t major, uint32_t minor) {
  return Format(L"{}_IE_{}.{}", kAddSearchProvider, major, minor);
}

}  // namespace vo
