#include "support/Text.h"

#include <algorithm>

namespace vo {
namespace {

constexpr auto kNotFound = std::wstring_view::npos;
constexpr auto kSameNoCase = [](wchar_t a, wchar_t b) {
  return a == b || ToLower(a) == ToLower(b);
};

}  // namespace

std::wstring ToLower(std::wstring_view text) {
  std::wstring lower{text};
  for (wchar_t& c : lower) c = ToLower(c);
  return lower;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) noexcept {
  return std::ranges::equal(a, b, kSameNoCase);
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) noexcept {
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) noexcept {
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::wstring_view text, std::wstring_view part, size_t from) noexcept {
  if (from > text.size()) return kNotFound;
  if (part.empty()) return from;
  const auto found = std::ranges::search(text.substr(from), part, kSameNoCase);
  return found.empty() ? kNotFound : static_cast<size_t>(found.begin() - text.begin());
}

bool ContainsNoCase(std::wstring_view text, std::wstring_view part) noexcept {
  return FindNoCase(text, part) != kNotFound;
}

bool Contains(std::wstring_view text, std::wstring_view part) noexcept {
  return text.find(part) != kNotFound;
}

bool LessNoCase::operator()(std::wstring_view a, std::wstring_view b) const noexcept {
  const auto [inA, inB] = std::ranges::mismatch(a, b, kSameNoCase);
  return inB != b.end() && (inA == a.end() || ToLower(*inA) < ToLower(*inB));
}

std::wstring_view Trim(std::wstring_view text, std::wstring_view characters) noexcept {
  const size_t first = text.find_first_not_of(characters);
  if (first == kNotFound) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator) {
  std::vector<std::wstring_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
  std::wstring result;
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != kNotFound;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  result.append(text);
  return result;
}

std::wstring EscapeHtml(std::wstring_view text) {
  std::wstring escaped;
  escaped.reserve(text.size());
  for (const wchar_t c : text) {
    switch (c) {
      case L'&': escaped += L"&amp;"; break;
      case L'<': escaped += L"&lt;"; break;
      case L'>': escaped += L"&gt;"; break;
      case L'"': escaped += L"&quot;"; break;
      // An apostrophe too, so that the text stays text inside single quotes as well.
      case L'\'': escaped += L"&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::wstring FillTemplate(std::wstring_view pattern,
                          std::initializer_list<std::wstring_view> arguments) {
  const auto argument = [&](size_t index) {
    return index < arguments.size() ? arguments.begin()[index] : std::wstring_view{};
  };
  std::wstring result;
  size_t next = 0;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const wchar_t code = pattern[at] == L'%' && at + 1 < pattern.size() ? pattern[at + 1] : L'\0';
    if (code == L's' || code == L'd' || code == L'u') {
      result += argument(next++);
    } else if (code >= L'1' && code <= L'9') {
      result += argument(static_cast<size_t>(code - L'1'));
    } else {
      result += pattern[at];
      if (code != L'%') continue;
    }
    ++at;
  }
  return result;
}

}  // namespace vo
