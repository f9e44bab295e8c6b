// Where the product's web offers are localized.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vo {

// The user's nation when both it and the user-interface language are supported, else 0.
[[nodiscard]] GEOID GetSupportedCountry() noexcept;
[[nodiscard]] bool IsSupportedCountry() noexcept;

// The decision behind them.
[[nodiscard]] bool IsSupportedLocale(LANGID language, GEOID nation) noexcept;

// "DE"; "US" for a nation that is not supported.
[[nodiscard]] std::wstring_view CountryCodeOf(GEOID nation) noexcept;

// The language's name in ISO 639: "de".
[[nodiscard]] HRESULT GetLanguageName(LANGID language, std::wstring& name);

}  // namespace vo
