#include "search/text/SearchEscape.h"

#include "support/Encoding.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr size_t kLongestAddress = 2084;

bool IsCopied(unsigned char byte) {
  const wchar_t lower = ToLower(static_cast<wchar_t>(byte));
  return (lower >= L'a' && lower <= L'z') || IsDigit(byte) ||
         std::wstring_view{L"!'()*-./:_~"}.find(byte) != std::wstring_view::npos;
}

// `path` ends in a slash. Nothing before `floor` is removed.
void RemoveLastSegment(std::wstring& path, size_t floor) {
  path.pop_back();
  while (path.size() > floor && path.back() != L'/') path.pop_back();
}

std::wstring TidyAsAddress(std::wstring_view text) {
  const size_t colon = text.find(L':');
  const size_t floor = colon == std::wstring_view::npos ? 0 : colon + 1;
  const std::wstring_view separators = floor == 0 ? L"/" : L"/\\";

  std::wstring tidy = ToLower(text.substr(0, floor));
  for (size_t start = floor; start < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    const std::wstring_view segment = text.substr(start, end - start);
    const bool followsSlash = tidy.ends_with(L'/');
    if (followsSlash && segment == L"..") {
      RemoveLastSegment(tidy, floor);
    } else if (!followsSlash || segment != L".") {
      tidy += segment;
      if (end < text.size()) tidy += L'/';
    }
    start = end + 1;
  }
  return tidy;
}

}  // namespace

std::optional<std::wstring> EscapeForAddress(std::wstring_view text) {
  constexpr wchar_t kHexDigits[] = L"0123456789abcdef";
  std::wstring escaped;
  for (const char c : ToUtf8(TidyAsAddress(text))) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsCopied(byte)) {
      escaped += static_cast<wchar_t>(byte);
    } else {
      escaped += L'%';
      escaped += kHexDigits[byte >> 4];
      escaped += kHexDigits[byte & 0xF];
    }
    if (escaped.size() > kLongestAddress) return std::nullopt;
  }
  return escaped;
}

std::optional<std::wstring> EscapeSearchTerms(std::wstring_view text) {
  return EscapeForAddress(ReplaceAll(ReplaceAll(text, L"<", L"&lt;"), L">", L"&gt;"));
}

}  // namespace vo
