#pragma once

#include <memory>
#include <mutex>

#include "platform/common/StandIn.h"
#include "platform/settings/Database.h"
#include "sdk/settings/Key.h"

namespace vo::standin {

enum class Access { kRead, kReadWrite };

// Reads see the store as it is now, with this key's own uncommitted changes laid over it.
class CKey final : public CStandIn<IQkSettingsKey2, IQkSettingsKey, IQkDataValue> {
 public:
  CKey(std::shared_ptr<CDatabase> database, std::wstring path, Access access)
      : m_database{std::move(database)}, m_access{access}, m_change{std::move(path)} {}

  // Stores the changes of keys of one database together. After a failure they keep them.
  static FrameworkResult Commit(const std::vector<ComPtr<CKey>>& keys);

  [[nodiscard]] const std::wstring& Path() const noexcept { return m_change.path; }

  FrameworkResult GetDword(const wchar_t* name, uint32_t* value) noexcept override;
  FrameworkResult SetDword(const wchar_t* name, uint32_t value) noexcept override;
  FrameworkResult GetString(const wchar_t* name, wchar_t* buffer,
                            uint32_t* chars) noexcept override;
  FrameworkResult GetString(const wchar_t* name, IQkDataElement** text) noexcept override;
  FrameworkResult SetString(const wchar_t* name, const wchar_t* text) noexcept override;
  FrameworkResult GetBinary(const wchar_t* name, void* buffer, uint32_t* bytes) noexcept override;
  FrameworkResult SetBinary(const wchar_t* name, const void* data,
                            uint32_t bytes) noexcept override;
  FrameworkResult DeleteValue(const wchar_t* name) noexcept override;
  FrameworkResult EnumValues(IQkSettingsValueEnum** values) noexcept override;
  FrameworkResult GetValue(const wchar_t* name, IQkSettingsValue** value) noexcept override;
  FrameworkResult SetQword(const wchar_t* name, uint64_t value) noexcept override;

 private:
  std::optional<SettingValue> Find(const wchar_t* name);
  template <class T>
  FrameworkResult Read(const wchar_t* name, T& value);
  FrameworkResult Write(const wchar_t* name, std::optional<SettingValue> value);

  const std::shared_ptr<CDatabase> m_database;
  const Access m_access;
  std::mutex m_mutex;
  KeyChange m_change;
};

}  // namespace vo::standin
