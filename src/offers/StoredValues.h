// The user's settings in the form that the offers take them.
#pragma once

#include <optional>
#include <string>

#include "runtime/settings/SettingsStore.h"

namespace vo {

// By one of CurrentUserKeyPaths, which are empty for a user who cannot be told. Not open after a
// failure.
[[nodiscard]] inline CSettingsKey OpenUserKey(const CSettingsStore& store,
                                              const std::wstring& path) noexcept {
  CSettingsKey key;
  if (!path.empty()) store.OpenKey(path, key);
  return key;
}

// Nothing, unless the value could be read.
[[nodiscard]] inline std::optional<uint32_t> DwordOf(const CSettingsKey& key,
                                                     const wchar_t* name) noexcept {
  uint32_t value = 0;
  return name && SUCCEEDED(key.GetDword(name, value)) ? std::optional{value} : std::nullopt;
}

[[nodiscard]] inline std::optional<UnixTime> TimeOf(const CSettingsKey& key,
                                                    const wchar_t* name) noexcept {
  UnixTime time = 0;
  return SUCCEEDED(key.GetTime(name, time)) ? std::optional{time} : std::nullopt;
}

[[nodiscard]] constexpr uint32_t WithBit(uint32_t mask, uint32_t bit, bool set) noexcept {
  return set ? mask | bit : mask & ~bit;
}

}  // namespace vo
