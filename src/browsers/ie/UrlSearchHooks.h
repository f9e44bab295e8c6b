// The hooks that Internet Explorer offers a typed text to, in the order of their registry values.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vo {

// Their class ids.
HRESULT ListUrlSearchHooks(std::vector<std::wstring>& hooks);

// Adds the hook when it is new.
HRESULT MoveUrlSearchHookToFront(const wchar_t* hook);

}  // namespace vo
