#include "runtime/settings/SettingsKey.h"

#include "runtime/Failure.h"

namespace vo {
namespace {

// Runs one operation on a value. That the value is missing is an ordinary answer.
template <class Operation>
FrameworkResult OnValue(IQkSettingsKey2* key, ZString name, Operation operation) noexcept {
  const FrameworkResult result =
      key ? Guarded(kFrameworkOutOfMemory, operation) : kFrameworkNoInterface;
  if (FAILED(result) && result != kSettingsValueMissing) {
    TraceError(L"Setting {}: {:#010x}", name.Get(), static_cast<uint32_t>(result));
  }
  return result;
}

FrameworkResult ReadString(IQkSettingsKey2& key, const wchar_t* name, std::wstring& text) {
  std::wstring buffer(MAX_PATH, L'\0');
  uint32_t chars = MAX_PATH;
  FrameworkResult result = key.GetString(name, buffer.data(), &chars);
  // More than one more turn only when somebody lengthens the value meanwhile.
  while (result == kSettingsBufferTooSmall && chars > buffer.size()) {
    buffer.resize(chars);
    result = key.GetString(name, buffer.data(), &chars);
  }
  if (SUCCEEDED(result)) text = buffer.c_str();
  return result;
}

FrameworkResult AppendName(IQkSettingsValueEnum& values, uint32_t index,
                           std::vector<std::wstring>& names) {
  uint32_t chars = 0;
  SettingsValueType type{};
  RETURN_HR_IF(kFrameworkFail,
               values.GetName(index, nullptr, &chars, &type) != kSettingsBufferTooSmall);
  std::wstring name(++chars, L'\0');
  RETURN_IF_FAILED(values.GetName(index, name.data(), &chars, &type));
  names.emplace_back(name.c_str());
  return kFrameworkOk;
}

}  // namespace

FrameworkResult CSettingsKey::GetDword(ZString name, uint32_t& value) const noexcept {
  return OnValue(Get(), name, [&] { return m_key->GetDword(name.Get(), &value); });
}

FrameworkResult CSettingsKey::GetString(ZString name, std::wstring& text) const noexcept {
  return OnValue(Get(), name, [&] { return ReadString(*m_key, name.Get(), text); });
}

FrameworkResult CSettingsKey::GetTime(ZString name, UnixTime& time) const noexcept {
  return OnValue(Get(), name, [&] {
    UnixTime stored = 0;
    uint32_t size = sizeof stored;
    const FrameworkResult result = m_key->GetBinary(name.Get(), &stored, &size);
    if (FAILED(result) && result != kSettingsBufferTooSmall) return result;
    if (FAILED(result) || size != sizeof stored) return kSettingsTypeMismatch;
    time = stored;
    return result;
  });
}

FrameworkResult CSettingsKey::GetBinary(ZString name, void* buffer, uint32_t& size) const noexcept {
  return OnValue(Get(), name, [&] { return m_key->GetBinary(name.Get(), buffer, &size); });
}

FrameworkResult CSettingsKey::GetValueNames(std::vector<std::wstring>& names) const noexcept {
  RETURN_HR_IF(kFrameworkNoInterface, !m_key);
  // A name that cannot be held fails the list: one with a gap would pass for the whole.
  return Guarded(kFrameworkOutOfMemory, [&]() -> FrameworkResult {
    ComPtr<IQkSettingsValueEnum> values;
    RETURN_HR_IF(kFrameworkFail, m_key->EnumValues(values.Put()) != kFrameworkOk || !values);
    uint32_t count = 0;
    RETURN_IF_FAILED(values->GetCount(&count));
    for (uint32_t index = 0; index < count; ++index) {
      RETURN_IF_FAILED(AppendName(*values, index, names));
    }
    return kFrameworkOk;
  });
}

uint32_t CSettingsKey::DwordOr(ZString name, uint32_t fallback) const noexcept {
  uint32_t value = 0;
  return SUCCEEDED(GetDword(name, value)) ? value : fallback;
}

FrameworkResult CSettingsKey::SetDword(ZString name, uint32_t value) const noexcept {
  return OnValue(Get(), name, [&] { return m_key->SetDword(name.Get(), value); });
}

FrameworkResult CSettingsKey::SetString(ZString name, ZString text) const noexcept {
  return OnValue(Get(), name, [&] { return m_key->SetString(name.Get(), text.Get()); });
}

FrameworkResult CSettingsKey::SetTime(ZString name, UnixTime time) const noexcept {
  return SetBinary(name, &time, sizeof time);
}

FrameworkResult CSettingsKey::SetBinary(ZString name, const void* data,
                                        uint32_t size) const noexcept {
  return OnValue(Get(), name, [&] { return m_key->SetBinary(name.Get(), data, size); });
}

FrameworkResult CSettingsKey::DeleteValue(ZString name) const noexcept {
  return OnValue(Get(), name, [&] { return m_key->DeleteValue(name.Get()); });
}

FrameworkResult CSettingsKey::Commit() const noexcept {
  RETURN_HR_IF(kFrameworkNoInterface, !m_key || !m_manager);
  RETURN_HR(m_manager->CommitKey(Get()));
}

FrameworkResult CSettingsKey::WriteDword(ZString name, uint32_t value) const noexcept {
  RETURN_IF_FAILED(SetDword(name, value));
  return Commit();
}

FrameworkResult CSettingsKey::WriteString(ZString name, ZString text) const noexcept {
  RETURN_IF_FAILED(SetString(name, text));
  return Commit();
}

FrameworkResult CSettingsKey::WriteTime(ZString name, UnixTime time) const noexcept {
  RETURN_IF_FAILED(SetTime(name, time));
  return Commit();
}

}  // namespace vo
