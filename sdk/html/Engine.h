#pragma once

#include "sdk/Object.h"

inline constexpr GUID CLSID_OrvHTMLEngine = MakeId(0xC1000026);
inline constexpr GUID IID_IOrvHTMLEngine = MakeId(0xA1000003);

// The engine's main object. Clients call none of its operations: they hold it so that the engine
// stays loaded while their documents live.
struct IOrvHTMLEngine : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLEngine;
};
