// The Windows session that this process runs in.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace vo {

[[nodiscard]] std::optional<uint32_t> GetSessionIdOfProcess() noexcept;

// Takes a session that cannot be read for session 0.
[[nodiscard]] uint32_t GetCurrentSessionId() noexcept;

// The id of the global event that tells of a sign-in in this session.
[[nodiscard]] GUID GetSessionGuid() noexcept;

}  // namespace vo
