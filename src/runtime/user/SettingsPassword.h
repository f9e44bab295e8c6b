#pragma once

#include "sdk/PasswordLibrary.h"
#include "support/ComPtr.h"

namespace vo {

[[nodiscard]] FrameworkResult CreatePasswordLibObject(ComPtr<IKxCredStatus>& status) noexcept;

// False also when the password library cannot be asked.
[[nodiscard]] bool IsSettingsPasswordEnabled() noexcept;

}  // namespace vo
