// The password manager's profile server, which has one channel for each Windows session.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

// The session id follows, in decimal.
inline constexpr wchar_t kProfileChannelPrefix[] = L"VO_PS_{B1000035-7F3C-4E21-9B6D-000000000035}_";

// Takes two options, and answers a list with one IQkDataCollection2 for each profile.
inline constexpr GUID CMDID_PROFILESERVER_GETPROFILEINFO = MakeId(0xD1000048);
// Answers an IQkDataElement: a folder, which may hold path variables.
inline constexpr GUID CMDID_PROFILESERVER_GETLOCALDATAPATH = MakeId(0xD100008C);
inline constexpr GUID CMDID_PROFILESERVER_STARTSIGNIN = MakeId(0xD100000C);
inline constexpr GUID CMDID_PROFILESERVER_LAUNCHKEYVANEMAINUI = MakeId(0xD1000057);

enum ProfileIndex : uint32_t {
  kProfileIndexFirstOption = 0,
  kProfileIndexSecondOption = 1,
  kProfileIndexState = 100004,  // of a profile: 2 and 3 mean that the password manager is in use
};
