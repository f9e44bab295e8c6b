#include "platform/settings/Key.h"

#include <algorithm>

#include "sdk/base/DataCollections.h"

namespace vo::standin {
namespace {

SettingsValueType TypeOf(const SettingValue& value) noexcept {
  return static_cast<SettingsValueType>(value.index() + 1);
}

// Hands `count` items over by the store's rule for buffers.
template <class Item>
FrameworkResult Give(const Item* items, size_t count, void* buffer, uint32_t* size) noexcept {
  const bool fits = buffer && *size >= count;
  *size = static_cast<uint32_t>(count);
  if (!fits) return kSettingsBufferTooSmall;
  std::copy_n(items, count, static_cast<Item*>(buffer));
  return kFrameworkOk;
}

class CValue final : public CStandIn<IQkSettingsValue> {
 public:
  explicit CValue(SettingValue value) : m_value{std::move(value)} {}

  SettingsValueType GetType() noexcept override { return TypeOf(m_value); }

  const void* GetData() noexcept override {
    if (const auto* text = std::get_if<std::wstring>(&m_value)) return text->c_str();
    if (const auto* bytes = std::get_if<Bytes>(&m_value)) return bytes->data();
    if (const auto* dword = std::get_if<uint32_t>(&m_value)) return dword;
    return std::get_if<uint64_t>(&m_value);
  }

 private:
  const SettingValue m_value;
};

class CText final : public CStandIn<IQkDataElement> {
 public:
  explicit CText(std::wstring text) : m_text{std::move(text)} {}

  const wchar_t* GetText() noexcept override { return m_text.c_str(); }
  uint32_t GetLength() noexcept override { return static_cast<uint32_t>(m_text.size()); }

 private:
  const std::wstring m_text;
};

class CValueEnum final : public CStandIn<IQkSettingsValueEnum> {
 public:
  explicit CValueEnum(const SettingValues& values) : m_values{values.begin(), values.end()} {}

  FrameworkResult GetCount(uint32_t* count) noexcept override {
    STANDIN_CALL("qkConf.GetCount");
    *count = static_cast<uint32_t>(m_values.size());
    return kFrameworkOk;
  }

  FrameworkResult GetName(uint32_t index, wchar_t* buffer, uint32_t* chars,
                          SettingsValueType* type) noexcept override {
    STANDIN_CALL("qkConf.GetName");
    if (index >= m_values.size()) return kSettingsValueMissing;
    const auto& [name, value] = m_values[index];
    *type = TypeOf(value);
    const FrameworkResult result = Give(name.c_str(), name.size() + 1, buffer, chars);
    --*chars;
    return result;
  }

 private:
  const std::vector<std::pair<std::wstring, SettingValue>> m_values;
};

}  // namespace

FrameworkResult CKey::Commit(const std::vector<ComPtr<CKey>>& keys) {
  std::vector<KeyChange> changes;
  for (const ComPtr<CKey>& key : keys) {
    if (key->m_access == Access::kRead) return kFrameworkAccessDenied;
    const std::scoped_lock lock{key->m_mutex};
    changes.push_back({key->Path(), std::exchange(key->m_change.values, {})});
  }
  const FrameworkResult result = keys.empty() ? kFrameworkOk : keys[0]->m_database->Commit(changes);
  for (size_t i = 0; FAILED(result) && i < keys.size(); ++i) {
    const std::scoped_lock lock{keys[i]->m_mutex};
    keys[i]->m_change.values.merge(changes[i].values);
  }
  return result;
}

std::optional<SettingValue> CKey::Find(const wchar_t* name) {
  const std::scoped_lock lock{m_mutex};
  const auto changed = m_change.values.find(ViewOf(name));
  return changed != m_change.values.end() ? changed->second
                                          : m_database->ReadValue(Path(), ViewOf(name));
}

template <class T>
FrameworkResult CKey::Read(const wchar_t* name, T& value) {
  std::optional<SettingValue> found = Find(name);
  if (!found) return kSettingsValueMissing;
  if (!std::holds_alternative<T>(*found)) return kSettingsTypeMismatch;
  value = std::get<T>(std::move(*found));
  return kFrameworkOk;
}

FrameworkResult CKey::Write(const wchar_t* name, std::optional<SettingValue> value) {
  if (!name) return kFrameworkBadPointer;
  if (m_access == Access::kRead) return kFrameworkAccessDenied;
  const std::scoped_lock lock{m_mutex};
  m_change.values.insert_or_assign(name, std::move(value));
  return kFrameworkOk;
}

FrameworkResult CKey::GetDword(const wchar_t* name, uint32_t* value) noexcept {
  STANDIN_CALL("qkConf.GetDword");
  return Read(name, *value);
}

FrameworkResult CKey::SetDword(const wchar_t* name, uint32_t value) noexcept {
  STANDIN_CALL("qkConf.SetDword");
  return Write(name, value);
}

FrameworkResult CKey::GetString(const wchar_t* name, wchar_t* buffer, uint32_t* chars) noexcept {
  STANDIN_CALL("qkConf.GetString");
  std::wstring text;
  const FrameworkResult result = Read(name, text);
  return FAILED(result) ? result : Give(text.c_str(), text.size() + 1, buffer, chars);
}

FrameworkResult CKey::GetString(const wchar_t* name, IQkDataElement** text) noexcept {
  STANDIN_CALL("qkConf.GetString");
  std::wstring value;
  const FrameworkResult result = Read(name, value);
  if (SUCCEEDED(result)) MakeObject<CText>(std::move(value)).CopyTo(text);
  return result;
}

FrameworkResult CKey::SetString(const wchar_t* name, const wchar_t* text) noexcept {
  STANDIN_CALL("qkConf.SetString");
  return text ? Write(name, std::wstring{text}) : kFrameworkBadPointer;
}

FrameworkResult CKey::GetBinary(const wchar_t* name, void* buffer, uint32_t* bytes) noexcept {
  STANDIN_CALL("qkConf.GetBinary");
  Bytes value;
  const FrameworkResult result = Read(name, value);
  return FAILED(result) ? result : Give(value.data(), value.size(), buffer, bytes);
}

FrameworkResult CKey::SetBinary(const wchar_t* name, const void* data, uint32_t bytes) noexcept {
  STANDIN_CALL("qkConf.SetBinary");
  const auto* first = static_cast<const uint8_t*>(data);
  return Write(name, Bytes(first, first + bytes));
}

FrameworkResult CKey::DeleteValue(const wchar_t* name) noexcept {
  STANDIN_CALL("qkConf.DeleteValue");
  return Find(name) ? Write(name, std::nullopt) : kSettingsValueMissing;
}

FrameworkResult CKey::EnumValues(IQkSettingsValueEnum** values) noexcept {
  STANDIN_CALL("qkConf.EnumValues");
  const std::scoped_lock lock{m_mutex};
  SettingValues current = m_database->ReadKey(Path()).value_or(SettingValues{});
  ApplyValues(m_change, current);
  MakeObject<CValueEnum>(current).CopyTo(values);
  return kFrameworkOk;
}

FrameworkResult CKey::GetValue(const wchar_t* name, IQkSettingsValue** value) noexcept {
  STANDIN_CALL("qkConf.GetValue");
  std::optional<SettingValue> found = Find(name);
  if (!found) return kSettingsValueMissing;
  MakeObject<CValue>(std::move(*found)).CopyTo(value);
  return kFrameworkOk;
}

FrameworkResult CKey::SetQword(const wchar_t* name, uint64_t value) noexcept {
  STANDIN_CALL("qkConf.SetQword");
  return Write(name, value);
}

}  // namespace vo::standin
