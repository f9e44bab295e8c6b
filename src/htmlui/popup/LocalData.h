// The files of the user's local data folder, which a pop-up's document may refer to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/html/Resources.h"

namespace vo {

// Asks the profile server.
[[nodiscard]] HRESULT GetLocalDataFolder(std::wstring& folder);

// The file that a "file://" address comes to, if that lies inside the folder.
[[nodiscard]] std::optional<std::wstring> ResolveLocalFile(std::wstring_view url,
                                                           const std::wstring& folder);

// Answers the engine's request with the file's bytes.
[[nodiscard]] HRESULT LoadLocalFile(const std::wstring& path, IOrvHTMLDataRequest& request);

}  // namespace vo
