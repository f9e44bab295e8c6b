// Finds blocks and members in the text of Chrome's preferences without building a document of it:
// the files run to megabytes, and are read on the browser's thread. Any text is safe input, and
// takes time in proportion to its length. Needs nothing of Windows, and so traces nothing: what was
// not found, its callers trace.
#pragma once

#include <optional>
#include <string_view>

namespace vo {

// `start` is the opening brace, and `end` what FindMatchingBracket answers for it.
struct TextBlock {
  size_t start;
  size_t end;

  bool operator==(const TextBlock&) const = default;
};

// The opening quote of the first key of that name whose letters begin at or after `position`, at
// any depth, white space before its colon or not.
[[nodiscard]] std::optional<size_t> FindMemberKey(std::wstring_view text, std::wstring_view key,
                                                  size_t position) noexcept;

// The end of the block that the next "{" or "[" opens; brackets inside strings do not count.
//
// What follows the closing bracket decides where the block ends, looking at every second character
// across white space: two past a comma, or just past the bracket itself before a carriage return or
// the parent's closing bracket. Before anything else, or nothing, it has no end.
[[nodiscard]] std::optional<size_t> FindMatchingBracket(std::wstring_view text, size_t position,
                                                        wchar_t open) noexcept;

// An object must end before the text does.
[[nodiscard]] std::optional<TextBlock> FindBlockEnd(std::wstring_view text,
                                                    size_t openPosition) noexcept;

// The extension's own member of the "settings" object under "extensions", however the text is
// indented: where FindBlockEnd finds no end for it, it ends just past its closing brace.
[[nodiscard]] std::optional<TextBlock> FindExtensionBlock(std::wstring_view text,
                                                          std::wstring_view extensionId) noexcept;

// The first member with that key at or after `position`, at any depth, from the key's opening quote
// to the end of the value. `position` is moved to that quote.
[[nodiscard]] std::optional<std::wstring_view> GetMemberText(std::wstring_view text,
                                                             std::wstring_view key,
                                                             size_t& position) noexcept;

// What follows that member's colon, trimmed. A string keeps its quotes.
[[nodiscard]] std::optional<std::wstring_view> GetMemberValue(std::wstring_view text,
                                                              std::wstring_view key,
                                                              size_t& position) noexcept;

}  // namespace vo
