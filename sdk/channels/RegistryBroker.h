// The registry broker of the product's service, which writes what a browser in protected mode may
// not write itself.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

inline constexpr wchar_t g_voVistaProxyChannel[] = L"g_voVistaProxyChannel";

// It has no reply.
inline constexpr GUID CMDID_VistaProxyRegWrite = MakeId(0xD100008B);

inline constexpr uint32_t kBrokerWriteUserString = 7;

enum RegistryBrokerIndex : uint32_t {
  kBrokerIndexOperation = 0,
  kBrokerIndexKeyPath = 4,  // begins with the user's SID
  kBrokerIndexValueName = 5,
  kBrokerIndexValueText = 6,
};
