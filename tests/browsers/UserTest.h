#pragma once

#include "runtime/product/ProductRegistry.h"
#include "runtime/user/UserSid.h"
#include "tests/support/HostTest.h"
#include "tests/support/Settings.h"

namespace vo {

// A test of what the library keeps for the current user.
class UserTest : public HostTest {
 protected:
  static constexpr wchar_t kToolbarExtensionId[] = L"ptoolbarptoolbarptoolbarptoolbar";

  UserTest() { SetToolbarExtensionId(kToolbarExtensionId); }

  static void SetToolbarExtensionId(const wchar_t* id) {
    const std::wstring path =
        qk::GetProductRegistryPath().value() + LR"(\Browser Framework\Chrome)";
    ASSERT_EQ(TestKey(HKEY_LOCAL_MACHINE, path).SetString(L"EXTENSIONID", id), ERROR_SUCCESS);
  }

  void InstallToolbarExtension(bool enabled) {
    Chrome().InstallChrome();
    Chrome().WriteExtensions({{kToolbarExtensionId, enabled}});
  }

  const std::wstring m_userKey = LR"(Dynamic\QVO\Settings\Toolbar\)" + ReadTokenUserSid();
};

}  // namespace vo
