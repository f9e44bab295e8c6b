// The user-command service, which has one channel for each Windows user.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

// A channel's name is this, "_" and the user's SID.
inline constexpr wchar_t g_voUserCommandChannel[] = L"g_voUserCommandChannel";

// Every command goes out under this id, and names itself in its payload.
inline constexpr GUID CMDSET_UserCommand = MakeId(0xB100002E);

enum class UserCommandId : uint32_t {
  kUserCmdWriteRegistryValue = 2,
  kUserCmdGetProductPsn = 3,
  kUserCmdShowHelpTopic = 5,
  kUserCmdGetHelpUrl = 6,  // the reply is the address itself, an IQkDataElement
  kUserCmdIeSettingInstalled = 11,
};
using enum UserCommandId;

// Indices of payloads and replies.
enum UserCommandIndex : uint32_t {
  kUserCmdIndexCommand = 0,
  kUserCmdIndexWindow = 1,  // 64 bits: the caller's window; in the reply, the help viewer's
  kUserCmdIndexRegistryRoot = 4,
  kUserCmdIndexKeyPath = 5,
  kUserCmdIndexValueType = 6,
  kUserCmdIndexValueName = 7,
  kUserCmdIndexValueData = 8,
  kUserCmdIndexPsn = 9,
  kUserCmdIndexHelpTopic = 11,
  kUserCmdIndexRegistryAction = 15,
  kUserCmdIndexIeSetting = 17,  // 1 for the default search provider, 0 for the home page
};
