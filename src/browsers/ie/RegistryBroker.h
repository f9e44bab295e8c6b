#pragma once

#include <windows.h>

#include <string_view>

#include "support/ZString.h"

namespace vo {

// Has the product's service write a text below the current user's registry, which a browser in
// protected mode may not do itself. Nothing is retried.
HRESULT SendRegistryBrokerWrite(std::wstring_view path, ZString name, ZString text);

}  // namespace vo
