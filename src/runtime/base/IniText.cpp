/*
 * Searches INI text line by line without copying it, so the value found is a view into the
 * caller's text. The search first looks for the section, then takes the first line in it that
 * begins with the key.
 */
#include "runtime/base/IniText.h"

#include "support/Text.h"

namespace vo {
namespace {

constexpr std::wstring_view kBlanks = L" \t";
constexpr std::wstring_view kLineEnd = L"\r\n";
constexpr auto kNotFound = std::wstring_view::npos;

std::wstring_view TakeLine(std::wstring_view& rest) {
  const std::wstring_view line = rest.substr(0, rest.find(kLineEnd));
  // The last line may have no line end. For "a=1" the sum is 5 but only 3 characters are left, and
  // removing more than that would be undefined.
  rest.remove_prefix(std::min(rest.size(), line.size() + kLineEnd.size()));
  return Trim(line, kBlanks);
}

// Used for the header in the file and for the name asked for, so "[ isolation ]" and "isolation"
// compare alike.
std::wstring_view SectionName(std::wstring_view header) {
  header = Trim(header, kBlanks);
  if (header.ends_with(L']')) header.remove_suffix(1);
  if (header.starts_with(L'[')) header.remove_prefix(1);
  return Trim(header, kBlanks);
}

std::optional<std::wstring_view> ValueOf(std::wstring_view line) {
  const size_t equals = line.find(L'=');
  if (equals == kNotFound) return std::nullopt;
  line.remove_prefix(equals + 1);
  const std::wstring_view value = Trim(line.substr(0, line.find(L'\r')), kBlanks);
  if (value.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::wstring_view> FindIniValue(std::wstring_view text, std::wstring_view section,
                                              std::wstring_view key) noexcept {
  section = SectionName(section);
  key = Trim(key, kBlanks);
  bool inSection = false;
  while (!text.empty()) {
    const std::wstring_view line = TakeLine(text);
    if (line.empty() || line.starts_with(L';') || line.starts_with(L'#')) continue;
    if (!inSection) {
      inSection = line.starts_with(L'[') && StartsWithNoCase(SectionName(line), section);
    } else if (StartsWithNoCase(line, key)) {
      // The first match settles it, even with no value: a line "silo=" answers nothing, though a
      // later "silo=x" follows. As a prefix is enough, "silo2=y" standing first would answer "y"
      // for "silo".
      return ValueOf(line);
    }
  }
  return std::nullopt;
}

}  // namespace vo
