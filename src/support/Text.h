// Text helpers that need nothing of Windows. Letter case means the case of ASCII letters: that is
// what addresses, element ids and setting names go by, whatever the user's language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vo {

inline constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f";

// A null pointer reads as empty text.
[[nodiscard]] constexpr std::wstring_view ViewOf(const wchar_t* text) noexcept {
  return text ? text : L"";
}

[[nodiscard]] constexpr bool IsDigit(wchar_t c) noexcept { return c >= L'0' && c <= L'9'; }

[[nodiscard]] constexpr wchar_t ToLower(wchar_t c) noexcept {
  return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// -1 for a character that is no hexadecimal digit.
[[nodiscard]] constexpr int HexDigitValue(wchar_t c) noexcept {
  if (IsDigit(c)) return c - L'0';
  return ToLower(c) >= L'a' && ToLower(c) <= L'f' ? ToLower(c) - L'a' + 10 : -1;
}

[[nodiscard]] std::wstring ToLower(std::wstring_view text);

[[nodiscard]] bool EqualsNoCase(std::wstring_view a, std::wstring_view b) noexcept;
[[nodiscard]] bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) noexcept;
[[nodiscard]] bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) noexcept;
[[nodiscard]] size_t FindNoCase(std::wstring_view text, std::wstring_view part,
                                size_t from = 0) noexcept;
[[nodiscard]] bool ContainsNoCase(std::wstring_view text, std::wstring_view part) noexcept;
[[nodiscard]] bool Contains(std::wstring_view text, std::wstring_view part) noexcept;

// The order of a map whose keys ignore case.
struct LessNoCase {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const noexcept;
};

[[nodiscard]] std::wstring_view Trim(std::wstring_view text,
                                     std::wstring_view characters = kWhiteSpace) noexcept;

// Leaves out empty pieces.
[[nodiscard]] std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator);

[[nodiscard]] std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from,
                                      std::wstring_view to);

// For the content of an element, or an attribute value in either kind of quotes.
[[nodiscard]] std::wstring EscapeHtml(std::wstring_view text);

// Fills a template from a string resource, which a translator may have got wrong. "%s", "%d" and
// "%u" take the next argument, "%1" to "%9" the numbered one, "%%" is a per-cent sign. A missing
// argument reads as empty, and anything else stands as it is.
[[nodiscard]] std::wstring FillTemplate(std::wstring_view pattern,
                                        std::initializer_list<std::wstring_view> arguments);

}  // namespace vo
