#pragma once

#include "platform/common/SettingsEditor.h"

namespace vo::standin {

// The keys of a store, by their paths. A key above a stored one exists without being listed.
class CTree {
 public:
  // The file's form is one JSON object of keys, each an object of values: a number is a DWORD, a
  // string a text, and the rest are {"binary": "00ff"} and {"qword": 1}. Nothing for other text.
  [[nodiscard]] static std::optional<CTree> Parse(std::string_view json);
  [[nodiscard]] std::string Serialize() const;

  // Null for a missing key.
  [[nodiscard]] const SettingValues* Find(std::wstring_view path) const;
  void Apply(const KeyChange& change);

  bool operator==(const CTree&) const = default;

 private:
  std::map<std::wstring, SettingValues, LessNoCase> m_keys;
};

[[nodiscard]] bool IsAtOrBelow(std::wstring_view path, std::wstring_view root) noexcept;

void ApplyValues(const KeyChange& change, SettingValues& values);

}  // namespace vo::standin
