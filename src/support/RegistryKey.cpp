#include "support/RegistryKey.h"

namespace vo {
namespace {

// Reads until the buffer is large enough: the value may grow between two calls.
template <class Buffer>
LSTATUS ReadValue(HKEY key, const wchar_t* name, DWORD flags, Buffer& value) {
  constexpr size_t kUnit = sizeof(typename Buffer::value_type);
  Buffer buffer(MAX_PATH, 0);
  LSTATUS status = ERROR_MORE_DATA;
  while (status == ERROR_MORE_DATA) {
    auto size = static_cast<DWORD>(buffer.size() * kUnit);
    status = RegGetValueW(key, nullptr, name, flags, nullptr, buffer.data(), &size);
    buffer.resize((size + kUnit - 1) / kUnit);
  }
  if (status == ERROR_SUCCESS) value = std::move(buffer);
  return status;
}

}  // namespace

LSTATUS CRegistryKey::Open(HKEY parent, const wchar_t* path, REGSAM access) noexcept {
  return RegOpenKeyExW(parent, path, 0, access, m_key.Put());
}

LSTATUS CRegistryKey::Create(HKEY parent, const wchar_t* path, REGSAM access) noexcept {
  return RegCreateKeyExW(parent, path, 0, nullptr, 0, access, nullptr, m_key.Put(), nullptr);
}

LSTATUS CRegistryKey::QueryString(const wchar_t* name, std::wstring& value, DWORD types) const {
  const LSTATUS status = ReadValue(Get(), name, types | RRF_NOEXPAND, value);
  if (status == ERROR_SUCCESS) value.resize(wcslen(value.c_str()));
  return status;
}

LSTATUS CRegistryKey::QueryDword(const wchar_t* name, DWORD& value) const noexcept {
  DWORD read = 0;
  DWORD size = sizeof(read);
  const LSTATUS status =
      RegGetValueW(Get(), nullptr, name, RRF_RT_REG_DWORD, nullptr, &read, &size);
  if (status == ERROR_SUCCESS) value = read;
  return status;
}

LSTATUS CRegistryKey::QueryBinary(const wchar_t* name, std::vector<BYTE>& value) const {
  return ReadValue(Get(), name, RRF_RT_REG_BINARY, value);
}

std::vector<std::wstring> CRegistryKey::SubKeyNames() const {
  constexpr DWORD kLongestKeyName = 255;
  std::vector<std::wstring> names;
  wchar_t name[kLongestKeyName + 1];
  for (DWORD index = 0; RegEnumKeyW(Get(), index, name, ARRAYSIZE(name)) == ERROR_SUCCESS;
       ++index) {
    names.emplace_back(name);
  }
  return names;
}

LSTATUS CRegistryKey::SetString(const wchar_t* name, const std::wstring& value) const noexcept {
  return RegSetValueExW(Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

LSTATUS CRegistryKey::SetDword(const wchar_t* name, DWORD value) const noexcept {
  return RegSetValueExW(Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof(value));
}

}  // namespace vo
