#pragma once

#include <string_view>

#include "controller/instance/WindowServices.h"

namespace vo {

// Starts the shopping guarantee's client library in a page of Chrome, and waits up to a second for
// the page to answer. `bgxData` is the e-mail of the user's account, and may be empty.
HRESULT SendBGXClientLibraryMessage(const CWindowServices& window, IBrowserDocument* page,
                                    std::wstring_view bgxData,
                                    std::wstring_view machineId) noexcept;

}  // namespace vo
