/*
 * Checks a user's interface language and nation against two fixed tables and turns nations and
 * languages into short codes. The two checks are independent of each other, so Japanese in Brazil
 * is as supported as German in Germany. Nothing is kept between calls, and the user's settings are
 * asked for anew each time.
 */
#include "runtime/product/Country.h"

#include <algorithm>

#include "runtime/Failure.h"

namespace vo {
namespace {

constexpr int kLanguages[] = {
    LANG_DANISH,  LANG_GERMAN,   LANG_ENGLISH, LANG_SPANISH,   LANG_FINNISH,    LANG_FRENCH,
    LANG_ITALIAN, LANG_JAPANESE, LANG_DUTCH,   LANG_NORWEGIAN, LANG_PORTUGUESE, LANG_SWEDISH,
};

struct Country {
  GEOID nation;
  std::wstring_view code;
};

// Keyed by the Windows geographical id: 94 gives "DE". The search is linear, so the order is free.
constexpr Country kCountries[] = {
    {12, L"AU"},  {21, L"BE"},  {32, L"BR"},  {39, L"CA"},  {61, L"DK"},  {77, L"FI"},
    {84, L"FR"},  {94, L"DE"},  {118, L"IT"}, {122, L"JP"}, {176, L"NL"}, {177, L"NO"},
    {217, L"ES"}, {221, L"SE"}, {223, L"CH"}, {242, L"GB"}, {244, L"US"},
};

const Country* FindCountry(GEOID nation) noexcept {
  const auto* found = std::ranges::find(kCountries, nation, &Country::nation);
  return found == std::end(kCountries) ? nullptr : found;
}

bool IsSupportedLanguage(LANGID language) noexcept {
  // Only the primary language counts: Austrian German, 0x0C07, is reduced to 0x07, LANG_GERMAN,
  // and is found.
  return std::ranges::count(kLanguages, PRIMARYLANGID(language)) != 0;
}

}  // namespace

GEOID GetSupportedCountry() noexcept {
  const LANGID language = GetUserDefaultUILanguage();
  if (!IsSupportedLanguage(language)) return 0;
  const GEOID nation = GetUserGeoID(GEOCLASS_NATION);
  if (nation == GEOID_NOT_AVAILABLE) {
    TraceError(L"The user has no nation");
    return 0;
  }
  const bool supported = IsSupportedLocale(language, nation);
  TraceInfo(L"Supported country: {}", supported ? L"Yes" : L"No");
  return supported ? nation : 0;
}

bool IsSupportedCountry() noexcept { return GetSupportedCountry() != 0; }

bool IsSupportedLocale(LANGID language, GEOID nation) noexcept {
  return IsSupportedLanguage(language) && FindCountry(nation);
}

std::wstring_view CountryCodeOf(GEOID nation) noexcept {
  const Country* country = FindCountry(nation);
  // The fallback keeps the code from ever being empty, which GetLocale relies on.
  return country ? country->code : L"US";
}

HRESULT GetLanguageName(LANGID language, std::wstring& name) {
  wchar_t buffer[LOCALE_NAME_MAX_LENGTH];
  RETURN_LAST_ERROR_IF(
      !GetLocaleInfoW(language, LOCALE_SISO639LANGNAME, buffer, LOCALE_NAME_MAX_LENGTH));
  name = buffer;
  return S_OK;
}

}  // namespace vo
