#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/host/BrowserType.h"

namespace vo::standin {

struct CommandLine {
  std::optional<BrowserType> browser;
  std::wstring tourFolder;
  std::wstring chapter;
};

// Throws with a message for the user.
[[nodiscard]] CommandLine ParseCommandLine(const std::vector<std::wstring_view>& arguments);

// As "--browser" takes it.
[[nodiscard]] std::wstring_view ShortNameOf(BrowserType browser) noexcept;

}  // namespace vo::standin
