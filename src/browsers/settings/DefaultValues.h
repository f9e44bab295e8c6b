#pragma once

#include <initializer_list>
#include <variant>

#include "runtime/settings/SettingsKey.h"

namespace vo {

inline constexpr UnixTime kNoTime = 0;

struct DefaultValue {
  const wchar_t* name;
  std::variant<uint32_t, UnixTime, const wchar_t*> value;
};

// What to do about a value that is there but cannot be read, being of another type for instance.
enum class IfUnreadable { kLeave, kFail };

// Writes those that the key lacks, and commits when there were any. Every failure is E_FAIL.
HRESULT CreateMissingValues(const CSettingsKey& key, IfUnreadable ifUnreadable,
                            std::initializer_list<DefaultValue> defaults);

}  // namespace vo
