/*
 * Looks up values in random text and checks that a found one is a non-empty part of that text.
 */
#include "runtime/base/IniText.h"
#include "tests/fuzz/Fuzzer.h"

void vo::Try(std::wstring_view text) {
  if (const std::optional<std::wstring_view> value = FindIniValue(text, L"isolation", L"silo")) {
    Require(!value->empty() && LiesWithin(*value, text) && HasNoneOf(*value, L"\r"));
  }
  std::ignore = FindIniValue(text, text.substr(0, text.size() / 8), text.substr(text.size() / 2));
}
