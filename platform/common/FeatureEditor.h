// The feature kit keeps its features in the settings store. Each is a key, with a name and a
// revision, whose sub-keys hold values that are named by their number.
#pragma once

#include "platform/common/SettingsEditor.h"
#include "support/Files.h"
#include "support/Guid.h"

namespace vo::standin {

inline constexpr wchar_t kFeatureNameValue[] = L"Name";
inline constexpr wchar_t kFeatureRevisionValue[] = L"Revision";

inline constexpr wchar_t kFeatureAttributesKey[] = L"Attributes";
inline constexpr wchar_t kFeatureFlagsKey[] = L"Flags";  // the booleans of the data
inline constexpr wchar_t kFeatureDataKey[] = L"Data";    // its numbers and texts

[[nodiscard]] inline std::wstring FeatureKey(const GUID& feature) {
  return JoinPath(L"Features", GuidToString(feature));
}

// Each change raises the feature's revision.
class CFeatureEditor {
 public:
  void SetAttribute(const GUID& feature, uint32_t id, bool on) const {
    Set(feature, kFeatureAttributesKey, id, uint32_t{on});
  }
  void SetBool(const GUID& feature, uint32_t id, bool on) const {
    Set(feature, kFeatureFlagsKey, id, uint32_t{on});
  }
  void SetDword(const GUID& feature, uint32_t id, uint32_t value) const {
    Set(feature, kFeatureDataKey, id, value);
  }
  void SetText(const GUID& feature, uint32_t id, std::wstring_view text) const {
    Set(feature, kFeatureDataKey, id, std::wstring{text});
  }
  void Remove(const GUID& feature) const { Settings().DeleteKey(FeatureKey(feature)); }

 private:
  static void Set(const GUID& feature, const wchar_t* part, uint32_t id, SettingValue value) {
    const std::wstring key = FeatureKey(feature);
    Settings().Set(JoinPath(key, part), std::to_wstring(id), std::move(value));
    const uint32_t revision = Settings().Dword(key, kFeatureRevisionValue).value_or(0);
    Settings().SetDword(key, kFeatureRevisionValue, revision + 1);
  }
};

[[nodiscard]] inline CFeatureEditor Features() { return {}; }

}  // namespace vo::standin
