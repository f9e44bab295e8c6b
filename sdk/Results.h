// The result codes of the maker's component interfaces. They have the form of an HRESULT: negative
// is failure, and callers test the sign unless an interface says otherwise.
#pragma once

#include <windows.h>

using FrameworkResult = HRESULT;

inline constexpr auto kFrameworkOk = static_cast<FrameworkResult>(0x00010000);
inline constexpr auto kFrameworkFalse = static_cast<FrameworkResult>(0x00010001);
inline constexpr auto kFrameworkNoInterface = static_cast<FrameworkResult>(0x80010200);
inline constexpr auto kFrameworkOutOfMemory = static_cast<FrameworkResult>(0x80010201);
inline constexpr auto kFrameworkNotImplemented = static_cast<FrameworkResult>(0x80010202);
inline constexpr auto kFrameworkBadPointer = static_cast<FrameworkResult>(0x80010203);
inline constexpr auto kFrameworkAccessDenied = static_cast<FrameworkResult>(0x80010204);
inline constexpr auto kFrameworkLoadFailed = static_cast<FrameworkResult>(0x80010300);
inline constexpr auto kFrameworkExportsMissing = static_cast<FrameworkResult>(0x80010302);
inline constexpr auto kFrameworkFileRefused = static_cast<FrameworkResult>(0x80010303);
inline constexpr auto kFrameworkInitFailed = static_cast<FrameworkResult>(0x80010304);
inline constexpr auto kFrameworkFail = static_cast<FrameworkResult>(0x8001FFFF);

inline constexpr auto kSettingsValueMissing = static_cast<FrameworkResult>(0x80000100);
inline constexpr auto kSettingsBufferTooSmall = static_cast<FrameworkResult>(0x80000200);
inline constexpr auto kSettingsTypeMismatchAlt = static_cast<FrameworkResult>(0x80000201);
inline constexpr auto kSettingsInternalError = static_cast<FrameworkResult>(0x80000202);
inline constexpr auto kSettingsNotInitialized = static_cast<FrameworkResult>(0x80000203);
inline constexpr auto kSettingsVersionMismatch = static_cast<FrameworkResult>(0x80000204);
inline constexpr auto kSettingsUnexpected = static_cast<FrameworkResult>(0x80000205);
inline constexpr auto kSettingsInvalidUserBuffer = static_cast<FrameworkResult>(0x80000206);
inline constexpr auto kSettingsCode207 = static_cast<FrameworkResult>(0x80000207);
inline constexpr auto kSettingsTypeMismatch = static_cast<FrameworkResult>(0x80000208);
inline constexpr auto kSettingsDiskFull = static_cast<FrameworkResult>(0x8000020C);
inline constexpr auto kSettingsSharingViolation = static_cast<FrameworkResult>(0x8000020D);
inline constexpr auto kSettingsFileCorrupt = static_cast<FrameworkResult>(0x8000020F);
inline constexpr auto kSettingsTransactionConflict = static_cast<FrameworkResult>(0x80000213);

// What kSettingsValueMissing becomes as an HRESULT: ERROR_NOT_FOUND.
inline constexpr auto kErrorNotFound = static_cast<HRESULT>(0x80070490);
