// What the search site is told of the installation, in the home page and in search addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/Clock.h"

namespace vo {

inline constexpr wchar_t kProductQuery[] = L"prt=%s&chn=%s&geo=%s&ver=%s&locale=%s&guid=%s&doi=%s";

// The pattern's seven "%s" take prt, chn, geo, ver, locale, the machine id and the born date. A
// value that cannot be had is empty.
[[nodiscard]] std::wstring FillProductValues(std::wstring_view pattern, std::wstring_view bornDate);

// A born date is the day on which the user took the product's page or provider. One that nobody
// noted is given a day from before born dates were kept.
[[nodiscard]] std::wstring BornDateOf(std::optional<UnixTime> acceptTime);

}  // namespace vo
