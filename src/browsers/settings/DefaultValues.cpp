#include "browsers/settings/DefaultValues.h"

#include "runtime/Failure.h"

namespace vo {
namespace {

FrameworkResult TryToRead(const CSettingsKey& key, const DefaultValue& entry) {
  uint32_t number = 0;
  if (std::holds_alternative<uint32_t>(entry.value)) return key.GetDword(entry.name, number);
  UnixTime time = kNoTime;
  if (std::holds_alternative<UnixTime>(entry.value)) return key.GetTime(entry.name, time);
  std::wstring text;
  return key.GetString(entry.name, text);
}

FrameworkResult Write(const CSettingsKey& key, const DefaultValue& entry) {
  if (const auto* number = std::get_if<uint32_t>(&entry.value))
    return key.SetDword(entry.name, *number);
  if (const auto* time = std::get_if<UnixTime>(&entry.value)) return key.SetTime(entry.name, *time);
  return key.SetString(entry.name, std::get<const wchar_t*>(entry.value));
}

}  // namespace

HRESULT CreateMissingValues(const CSettingsKey& key, IfUnreadable ifUnreadable,
                            std::initializer_list<DefaultValue> defaults) {
  bool created = false;
  for (const DefaultValue& entry : defaults) {
    const FrameworkResult read = TryToRead(key, entry);
    if (read == kSettingsValueMissing) {
      RETURN_HR_IF(E_FAIL, FAILED(Write(key, entry)));
      created = true;
    } else {
      RETURN_HR_IF(E_FAIL, FAILED(read) && ifUnreadable == IfUnreadable::kFail);
    }
  }
  RETURN_HR_IF(E_FAIL, created && FAILED(key.Commit()));
  return S_OK;
}

}  // namespace vo
