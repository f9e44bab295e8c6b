/*
 * Reads and writes the settings store through an interface that the store's own DLL hands out.
 * Typed getters fetch a key's whole value map through Values and pick one entry from it; writes
 * end in Commit, which sends one KeyChange at a time. Nothing is cached, so two reads in a row may
 * see different contents. Callers share the one editor that Settings builds on first use.
 */
#include "platform/common/SettingsEditor.h"

#include <cstring>
#include <stdexcept>

#include "platform/common/Installation.h"
#include "sdk/settings/Manager.h"
#include "support/Files.h"
#include "support/Handles.h"

namespace vo::standin {
namespace {

// Copies the value out, because callers pass a temporary map that is gone once they return. The
// type must match exactly: a uint64_t entry asked for as uint32_t gives nothing rather than a
// narrowed number.
template <class T>
std::optional<T> ValueOf(const SettingValues& values, std::wstring_view name) {
  const auto found = values.find(name);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? std::optional{*value} : std::nullopt;
}

}  // namespace

CSettingsEditor::CSettingsEditor() {
  const std::wstring path = JoinPath(InstalledValue(kSharedComponentsValue), kSettingsLibrary);
  // With a full path, this flag makes the loader look for the DLL's own dependencies in its
  // directory. The handle is not freed, since m_store comes from the library.
  HMODULE library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!library) throw std::runtime_error{"qkConf.dll does not load"};
  m_store = FindExport<IStoreBackDoor*()>(library, "GetStoreBackDoor")();
}

bool CSettingsEditor::HasKey(std::wstring_view path) const {
  return m_store->ReadKey(path).has_value();
}

SettingValues CSettingsEditor::Values(std::wstring_view path) const {
  return m_store->ReadKey(path).value_or(SettingValues{});
}

std::vector<std::wstring> CSettingsEditor::ValueNames(std::wstring_view path) const {
  std::vector<std::wstring> names;
  for (const auto& [name, value] : Values(path)) names.push_back(name);
  return names;
}

std::optional<uint32_t> CSettingsEditor::Dword(std::wstring_view path,
                                               std::wstring_view name) const {
  return ValueOf<uint32_t>(Values(path), name);
}

std::optional<uint64_t> CSettingsEditor::Qword(std::wstring_view path,
                                               std::wstring_view name) const {
  return ValueOf<uint64_t>(Values(path), name);
}

// A time is stored as the eight raw bytes that SetTime writes; a blob of another length counts as
// missing.
std::optional<int64_t> CSettingsEditor::Time(std::wstring_view path, std::wstring_view name) const {
  const std::optional<Bytes> bytes = ValueOf<Bytes>(Values(path), name);
  int64_t time = 0;
  if (!bytes || bytes->size() != sizeof time) return std::nullopt;
  std::memcpy(&time, bytes->data(), sizeof time);
  return time;
}

std::optional<std::wstring> CSettingsEditor::String(std::wstring_view path,
                                                    std::wstring_view name) const {
  return ValueOf<std::wstring>(Values(path), name);
}

void CSettingsEditor::Set(std::wstring_view path, std::wstring_view name,
                          SettingValue value) const {
  Commit({std::wstring{path}, {{std::wstring{name}, std::move(value)}}});
}

void CSettingsEditor::SetDword(std::wstring_view path, std::wstring_view name,
                               uint32_t value) const {
  Set(path, name, value);
}

void CSettingsEditor::SetString(std::wstring_view path, std::wstring_view name,
                                std::wstring_view text) const {
  Set(path, name, std::wstring{text});
}

void CSettingsEditor::SetTime(std::wstring_view path, std::wstring_view name, int64_t time) const {
  Bytes bytes(sizeof time);
  std::memcpy(bytes.data(), &time, sizeof time);
  Set(path, name, std::move(bytes));
}

// A commit would create a missing key just to delete a value from it, hence the check.
void CSettingsEditor::DeleteValue(std::wstring_view path, std::wstring_view name) const {
  if (HasKey(path)) Commit({std::wstring{path}, {{std::wstring{name}, std::nullopt}}});
}

void CSettingsEditor::CreateKey(std::wstring_view path) const { Commit({std::wstring{path}}); }

void CSettingsEditor::DeleteKey(std::wstring_view path) const {
  Commit({.path = std::wstring{path}, .removesKey = true});
}

void CSettingsEditor::Commit(KeyChange change) const {
  if (FAILED(m_store->Commit({std::move(change)}))) {
    throw std::runtime_error{"the settings store refuses a change"};
  }
}

// If the constructor throws, the static stays unbuilt and the next call tries to load the library
// again.
const CSettingsEditor& Settings() {
  static const CSettingsEditor editor;
  return editor;
}

}  // namespace vo::standin
