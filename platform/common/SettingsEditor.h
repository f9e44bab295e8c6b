// The back door of the settings store, for the tests, the tour and the other stand-ins. The probe
// neither counts nor fails what goes through it; change notifications are sent as usual.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/Text.h"

namespace vo::standin {

using Bytes = std::vector<uint8_t>;

// In the order of SettingsValueType.
using SettingValue = std::variant<uint32_t, std::wstring, Bytes, uint64_t>;
using SettingValues = std::map<std::wstring, SettingValue, LessNoCase>;

// What happens to a key, which is created when it is missing. No value deletes a value.
struct KeyChange {
  std::wstring path;
  std::map<std::wstring, std::optional<SettingValue>, LessNoCase> values;
  bool removesKey = false;  // and all below it
};

// What qkConf.dll hands out through its export "GetStoreBackDoor".
struct IStoreBackDoor {
  virtual std::optional<SettingValues> ReadKey(std::wstring_view path) = 0;
  virtual HRESULT Commit(const std::vector<KeyChange>& changes) = 0;
};

// Writes are committed at once, and throw std::runtime_error when the store refuses them.
class CSettingsEditor {
 public:
  // Loads the installed qkConf.dll, for the life of the process.
  CSettingsEditor();

  [[nodiscard]] bool HasKey(std::wstring_view path) const;
  // Empty for a missing key.
  [[nodiscard]] SettingValues Values(std::wstring_view path) const;
  [[nodiscard]] std::vector<std::wstring> ValueNames(std::wstring_view path) const;

  // Nothing when the value is missing or has another type.
  [[nodiscard]] std::optional<uint32_t> Dword(std::wstring_view path, std::wstring_view name) const;
  [[nodiscard]] std::optional<uint64_t> Qword(std::wstring_view path, std::wstring_view name) const;
  [[nodiscard]] std::optional<int64_t> Time(std::wstring_view path, std::wstring_view name) const;
  [[nodiscard]] std::optional<std::wstring> String(std::wstring_view path,
                                                   std::wstring_view name) const;

  void Set(std::wstring_view path, std::wstring_view name, SettingValue value) const;
  void SetDword(std::wstring_view path, std::wstring_view name, uint32_t value) const;
  void SetString(std::wstring_view path, std::wstring_view name, std::wstring_view text) const;
  void SetTime(std::wstring_view path, std::wstring_view name, int64_t time) const;
  void DeleteValue(std::wstring_view path, std::wstring_view name) const;
  void CreateKey(std::wstring_view path) const;
  void DeleteKey(std::wstring_view path) const;

 private:
  void Commit(KeyChange change) const;

  IStoreBackDoor* m_store;
};

[[nodiscard]] const CSettingsEditor& Settings();

}  // namespace vo::standin
