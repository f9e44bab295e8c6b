// Settings in the form that the offers' rules take: nothing, unless the value could be read.
#pragma once

#include <optional>

#include "runtime/settings/SettingsKey.h"

namespace vo {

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

}  // namespace vo
