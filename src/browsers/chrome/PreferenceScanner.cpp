#include "browsers/chrome/PreferenceScanner.h"

#include <algorithm>

#include "support/Text.h"

namespace vo {
namespace {

constexpr size_t kNotFound = std::wstring_view::npos;

// The closing quote of the string that opens at `quote`, or the end of a text that has none.
size_t SkipString(std::wstring_view text, size_t quote) {
  size_t at = quote + 1;
  for (; at < text.size() && text[at] != L'"'; ++at) {
    if (text[at] == L'\\') ++at;
  }
  return std::min(at, text.size());
}

// The colon, when the string that closes at `quote` is a key. Any white space may stand on either
// side of it, line ends too, as in any valid file.
size_t FindColonAfterKey(std::wstring_view text, size_t quote) {
  const size_t colon = text.find_first_not_of(kWhiteSpace, quote + 1);
  return colon != kNotFound && text[colon] == L':' ? colon : kNotFound;
}

// Where the value begins, after that colon.
size_t FindValueAfterKey(std::wstring_view text, size_t quote) {
  const size_t colon = FindColonAfterKey(text, quote);
  return colon == kNotFound ? kNotFound : text.find_first_not_of(kWhiteSpace, colon + 1);
}

std::optional<size_t> EndAfterBracket(std::wstring_view text, size_t bracket) {
  for (size_t at = bracket + 1; at < text.size(); at += 2) {
    const wchar_t next = text[at];
    if (next == L',') return at + 2;
    if (next == text[bracket] || next == L'\r') return bracket + 1;
    if (next != L' ' && (next < L'\b' || next > L'\f')) break;
  }
  return std::nullopt;
}

// The closing bracket of the next block. On the way `visit` is shown the two quotes of each string
// that stands directly in the block. Strings are skipped whole, since a name may hold any bracket.
template <class Visitor>
size_t WalkBlock(std::wstring_view text, size_t position, wchar_t open, Visitor visit) {
  const wchar_t close = open == L'{' ? L'}' : L']';
  size_t depth = 0;
  for (size_t at = position; at < text.size(); ++at) {
    const wchar_t next = text[at];
    if (next == L'"') {
      const size_t quote = at;
      at = SkipString(text, quote);
      if (depth == 1) visit(quote, at);
    } else if (next == open) {
      ++depth;
    } else if (next == close) {
      if (depth == 0) break;
      if (--depth == 0) return at;
    }
  }
  return kNotFound;
}

size_t FindClosingBracket(std::wstring_view text, size_t position, wchar_t open) {
  return WalkBlock(text, position, open, [](size_t, size_t) {});
}

// Whether the text goes on after that bracket as it must after a member of an object.
bool ClosesMember(std::wstring_view text, size_t bracket) {
  if (bracket == kNotFound) return false;
  const size_t next = text.find_first_not_of(kWhiteSpace, bracket + 1);
  return next != kNotFound && (text[next] == L',' || text[next] == L'}');
}

// The opening quote of the first key of that name whose letters begin at or after `position`, and
// after which `follows` finds something. Only a whole key counts: "install_state" holds "state",
// and a string value may hold the name.
size_t FindKey(std::wstring_view text, std::wstring_view key, size_t position,
               size_t (*follows)(std::wstring_view, size_t) = FindValueAfterKey) {
  for (size_t at = text.find(key, std::max<size_t>(position, 1)); at != kNotFound;
       at = text.find(key, at + 1)) {
    const size_t end = at + key.size();
    const bool opened = text[at - 1] == L'"' && (at == 1 || text[at - 2] != L'\\');
    const bool closed = end < text.size() && text[end] == L'"';
    if (opened && closed && follows(text, end) != kNotFound) return at - 1;
  }
  return kNotFound;
}

std::optional<size_t> FindScalarEnd(std::wstring_view text, size_t value) {
  for (size_t at = value; at < text.size(); ++at) {
    if (text[at] == L',' || text[at] == L'}' || text.substr(at).starts_with(L"\r\n")) return at;
    // A comma or brace inside a string does not end the value.
    if (text[at] == L'"') at = SkipString(text, at);
  }
  return std::nullopt;
}

}  // namespace

std::optional<size_t> FindMemberKey(std::wstring_view text, std::wstring_view key,
                                    size_t position) noexcept {
  const size_t quote = key.empty() ? kNotFound : FindKey(text, key, position, FindColonAfterKey);
  return quote == kNotFound ? std::nullopt : std::optional{quote};
}

std::optional<size_t> FindMatchingBracket(std::wstring_view text, size_t position,
                                          wchar_t open) noexcept {
  if (open != L'{' && open != L'[') return std::nullopt;
  const size_t bracket = FindClosingBracket(text, position, open);
  return bracket == kNotFound ? std::nullopt : EndAfterBracket(text, bracket);
}

std::optional<TextBlock> FindBlockEnd(std::wstring_view text, size_t openPosition) noexcept {
  const auto end = FindMatchingBracket(text, openPosition, L'{');
  if (!end || *end >= text.size()) return std::nullopt;
  return TextBlock{openPosition, *end};
}

std::optional<TextBlock> FindExtensionBlock(std::wstring_view text,
                                            std::wstring_view extensionId) noexcept {
  if (extensionId.empty()) return std::nullopt;
  const size_t extensions = FindKey(text, L"extensions", 0, FindColonAfterKey);
  const size_t settings =
      text.find(L'{', FindKey(text, L"settings", extensions, FindColonAfterKey));

  // The walk goes on to the end of the settings: a file that was cut off there is not believed.
  // They end at their brace: every second character after it misses the end in a file indented
  // with line feeds, whose last extension would then pass for one that is not installed.
  size_t value = kNotFound;
  const size_t end = WalkBlock(text, settings, L'{', [&](size_t opening, size_t closing) {
    // Only a key of the settings themselves: the id may also stand inside another's block.
    if (value == kNotFound && text.substr(opening + 1, closing - opening - 1) == extensionId) {
      value = FindValueAfterKey(text, closing);
    }
  });
  if (!ClosesMember(text, end) || value == kNotFound || text[value] != L'{') return std::nullopt;

  if (const std::optional<TextBlock> block = FindBlockEnd(text, value)) return block;
  // The same for the extension's own block, when it is the last one.
  return TextBlock{value, FindClosingBracket(text, value, L'{') + 1};
}

std::optional<std::wstring_view> GetMemberText(std::wstring_view text, std::wstring_view key,
                                               size_t& position) noexcept {
  const size_t start = key.empty() ? kNotFound : FindKey(text, key, position);
  if (start == kNotFound) return std::nullopt;

  const size_t value = FindValueAfterKey(text, start + key.size() + 1);
  const bool isBlock = text[value] == L'{' || text[value] == L'[';
  const auto end =
      isBlock ? FindMatchingBracket(text, value, text[value]) : FindScalarEnd(text, value);
  if (!end) return std::nullopt;
  position = start;
  return text.substr(start, *end - start);
}

std::optional<std::wstring_view> GetMemberValue(std::wstring_view text, std::wstring_view key,
                                                size_t& position) noexcept {
  const auto member = GetMemberText(text, key, position);
  if (!member) return std::nullopt;
  return Trim(member->substr(member->find(L':', key.size() + 1) + 1));
}

}  // namespace vo
