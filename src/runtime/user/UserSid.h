// The user's security identifier in its text form, "S-1-5-...".
#pragma once

#include <windows.h>

#include <string>

namespace vo {

// Of the user whom the thread impersonates, else of the process's user. Empty on failure.
[[nodiscard]] std::wstring ReadTokenUserSid();

// The same, but the first success fixes the answer for the life of the process.
[[nodiscard]] HRESULT GetCurrentUserSid(std::wstring& sid) noexcept;

// Of the process's user, even while the thread impersonates another.
[[nodiscard]] bool GetProcessUserSidString(std::wstring& sid) noexcept;

}  // namespace vo
