#include "search/text/SuggestionReply.h"

#include <algorithm>

#include "support/Encoding.h"
#include "support/Json.h"

namespace vo {
namespace {

constexpr auto kNotFound = std::wstring_view::npos;

// What lies inside an opening mark. When there is no match, `end` is the first place at which
// another opening mark could have one.
struct Match {
  size_t end;
  std::wstring_view group = {};
};

void Append(std::wstring& text, std::wstring_view piece) { text += piece; }
void Append(std::string& bytes, std::wstring_view piece) { AppendUtf8(bytes, piece); }

// `matched` tells whether anything was replaced.
template <class Result, class Matcher>
Result Unwrap(std::wstring_view text, std::wstring_view opening, Matcher matchAfter,
              bool* matched = nullptr) {
  Result result;
  size_t copied = 0;
  for (size_t at = 0; (at = text.find(opening, at)) != kNotFound;) {
    const Match match = matchAfter(at + opening.size());
    if (!match.group.empty()) {
      Append(result, text.substr(copied, at - copied));
      Append(result, match.group);
      copied = match.end;
      if (matched) *matched = true;
    }
    at = match.end;
  }
  Append(result, text.substr(copied));
  return result;
}

// The pattern is greedy. Its argument ends at the first bracket of the following lines if that one
// ends a statement, and else at the last ");" of its own line that does not follow another bracket.
class CCallMatcher {
 public:
  explicit CCallMatcher(std::wstring_view text) : m_text{text} {}

  Match operator()(size_t start) {
    const size_t lineEnd = std::min(m_text.find(L'\r', start), m_text.size());
    if (lineEnd == start) return {start};

    // Remembered, or many lines without a bracket would each search to the end.
    if (m_nextBracket < lineEnd) m_nextBracket = m_text.find(L')', lineEnd);
    if (m_nextBracket != kNotFound && EndsCall(m_nextBracket))
      return EndingAt(start, m_nextBracket);

    for (size_t bracket = lineEnd - 1; bracket >= start + 2; --bracket) {
      if (EndsCall(bracket) && m_text[bracket - 1] != L')') return EndingAt(start, bracket);
    }
    return {lineEnd};
  }

 private:
  static constexpr std::wstring_view kClosing = L");";

  bool EndsCall(size_t at) const {
    return m_text[at] == L')' && m_text.substr(at).starts_with(kClosing);
  }

  Match EndingAt(size_t start, size_t bracket) const {
    return {bracket + kClosing.size(), m_text.substr(start, bracket - start)};
  }

  std::wstring_view m_text;
  size_t m_nextBracket = 0;
};

}  // namespace

std::string UnwrapScriptCalls(std::wstring_view text, bool* called) {
  return Unwrap<std::string>(text, L"suggestCallBack(", CCallMatcher{text}, called);
}

std::wstring UnwrapSpans(std::wstring_view text) {
  return Unwrap<std::wstring>(text, L"<span", [text](size_t attributes) -> Match {
    constexpr std::wstring_view kClosing = L"</span>";
    const size_t tagEnd = text.find(L'>', attributes);
    const size_t nextTag = text.find(L'<', tagEnd);
    if (nextTag == kNotFound) return {text.size()};
    if (tagEnd == attributes || !text.substr(nextTag).starts_with(kClosing)) return {nextTag};
    return {nextTag + kClosing.size(), text.substr(tagEnd + 1, nextTag - tagEnd - 1)};
  });
}

SuggestionReply ParseSuggestionReply(std::wstring_view body, std::string* parseErrors) {
  // Text of another form, even JSON, is no reply of the partner's: it fills no list.
  bool called = false;
  const std::string json = UnwrapScriptCalls(body, &called);
  if (!called) return ReplyFault::kEmpty;
  const std::optional<Json::Value> root = ParseJson(json, parseErrors);
  if (!root || !root->isArray()) return ReplyFault::kBadFormat;
  const Json::Value& values = (*root)[1];
  if (root->size() != 2 || values.begin() == values.end()) return ReplyFault::kNoSuggestions;

  std::vector<std::wstring> suggestions;
  suggestions.reserve(values.size());
  for (const Json::Value& value : values) {
    if (value.isArray() || value.isObject()) return ReplyFault::kNotText;
    suggestions.push_back(UnwrapSpans(FromUtf8(value.asString())));
  }
  return suggestions;
}

}  // namespace vo
