#pragma once

#include <windows.h>

namespace vo {

// Sees to it that each user-session service of the product has the password manager's module, in
// which the profile server runs. With `checkOnly` it changes nothing, and answers S_FALSE when a
// service lacks the module.
[[nodiscard]] HRESULT EnsureProfileService(bool checkOnly) noexcept;

}  // namespace vo
