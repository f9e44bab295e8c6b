// Our own formats, checked against their arguments when compiled. The run time's wide printf is no
// use here: it reads "%s" as narrow text.
#pragma once

#include <string>

#include <fmt/xchar.h>

namespace vo {

[[nodiscard]] std::wstring FormatArguments(fmt::wstring_view pattern, fmt::wformat_args arguments);

template <class... Arguments>
[[nodiscard]] std::wstring Format(fmt::wformat_string<const Arguments&...> pattern,
                                  const Arguments&... arguments) {
  return FormatArguments(pattern, fmt::make_wformat_args(arguments...));
}

}  // namespace vo
