// The address of the product's home page, as text.
#pragma once

#include <string>
#include <string_view>

namespace vo {

// By the parsed host alone, so that a page of the user's own that quotes ours stays the user's. A
// browser also takes a home page that has no scheme.
[[nodiscard]] bool IsOwnHomePageUrl(std::wstring_view url);

[[nodiscard]] bool HasQueryParameter(std::wstring_view url, std::wstring_view name) noexcept;

// After whatever query the address has, and before its fragment, with the separator that keeps the
// last parameter's value as it was.
[[nodiscard]] std::wstring AppendToQuery(std::wstring_view url, std::wstring_view parameters);

}  // namespace vo
