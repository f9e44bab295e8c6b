// An open key of the settings store, qkConf.dll.
//
// A read answers kSettingsValueMissing for a value that is not there and kSettingsTypeMismatch for
// one of another type, and then leaves its out value alone. Writes are seen through this key at
// once, and by everybody else when the key is committed.
#pragma once

#include "sdk/Object.h"

inline constexpr GUID IID_IQkSettingsKey = MakeId(0xA1000046);
inline constexpr GUID IID_IQkSettingsKey2 = MakeId(0xA1000058);
inline constexpr GUID IID_IQkDataValue = MakeId(0xA1000067);
inline constexpr GUID IID_IQkSettingsValue = MakeId(0xA10000A0);
inline constexpr GUID IID_IQkSettingsValueEnum = MakeId(0xA10000A1);

struct IQkDataElement;

enum class SettingsValueType : uint32_t { kDword = 1, kString = 2, kBinary = 3, kQword = 4 };

struct IQkSettingsValue : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsValue;
  virtual SettingsValueType GetType() noexcept = 0;
  // Good while the object lives.
  virtual const void* GetData() noexcept = 0;
};

struct IQkSettingsValueEnum : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsValueEnum;
  virtual FrameworkResult GetCount(uint32_t* count) noexcept = 0;
  // As IQkSettingsKey2::GetString, but the length that it answers leaves out the terminator.
  virtual FrameworkResult GetName(uint32_t index, wchar_t* buffer, uint32_t* chars,
                                  SettingsValueType* type) noexcept = 0;
};

struct IQkSettingsKey2 : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsKey2;
  virtual FrameworkResult GetDword(const wchar_t* name, uint32_t* value) noexcept = 0;
  virtual FrameworkResult SetDword(const wchar_t* name, uint32_t value) noexcept = 0;
  // A null or short buffer gives kSettingsBufferTooSmall and the length, terminator included.
  virtual FrameworkResult GetString(const wchar_t* name, wchar_t* buffer,
                                    uint32_t* chars) noexcept = 0;
  virtual FrameworkResult SetString(const wchar_t* name, const wchar_t* text) noexcept = 0;
  // The same rule for the buffer, in bytes.
  virtual FrameworkResult GetBinary(const wchar_t* name, void* buffer,
                                    uint32_t* bytes) noexcept = 0;
  virtual FrameworkResult SetBinary(const wchar_t* name, const void* data,
                                    uint32_t bytes) noexcept = 0;
  virtual FrameworkResult DeleteValue(const wchar_t* name) noexcept = 0;
  virtual FrameworkResult EnumValues(IQkSettingsValueEnum** values) noexcept = 0;
  virtual FrameworkResult GetValue(const wchar_t* name, IQkSettingsValue** value) noexcept = 0;
  virtual FrameworkResult SetQword(const wchar_t* name, uint64_t value) noexcept = 0;
};

// Two further faces of an open key, which hand a text out as an object.
struct IQkSettingsKey : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsKey;
  virtual FrameworkResult GetDword(const wchar_t* name, uint32_t* value) noexcept = 0;
  virtual FrameworkResult GetString(const wchar_t* name, IQkDataElement** text) noexcept = 0;
};

struct IQkDataValue : IOrvBase {
  static constexpr GUID kId = IID_IQkDataValue;
  virtual FrameworkResult GetString(const wchar_t* name, IQkDataElement** text) noexcept = 0;
};
