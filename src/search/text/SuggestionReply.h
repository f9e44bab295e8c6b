// The reply of the partner's suggestion service:
//   suggestCallBack(["query", ["first", "<span class=x>second</span>"]]);
//
// The two rewrites are defined by regular expressions, but the standard matcher recurses for each
// character and would overflow the stack on a long reply. They are scans of linear time instead.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vo {

enum class ReplyFault {
  kEmpty,          // nothing, or no call of the partner's function
  kBadFormat,      // not JSON, or no array
  kNoSuggestions,  // not two elements, or none in the second
  kNotText,        // an array or an object where a suggestion belongs
};

using SuggestionReply = std::variant<std::vector<std::wstring>, ReplyFault>;

// `parseErrors`, when given, has the JSON reader's messages for a call whose argument is no JSON.
[[nodiscard]] SuggestionReply ParseSuggestionReply(std::wstring_view body,
                                                   std::string* parseErrors = nullptr);

// Replaces each match of  suggestCallBack\(([^\r]+[^)]+)\);  by its group, and sets `called` when
// there was one. The result is in the JSON reader's UTF-8, which saves a long reply a copy.
[[nodiscard]] std::string UnwrapScriptCalls(std::wstring_view text, bool* called = nullptr);

// Replaces each match of  <span[^>]+>([^<]+)</span>  by its group.
[[nodiscard]] std::wstring UnwrapSpans(std::wstring_view text);

}  // namespace vo
