// The annotation configuration: which pages the product annotates, and with which scripts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vo {

struct ScriptRecord {
  std::wstring text;
  bool isContent = false;  // the script itself, rather than the name of its file
};

struct AnnotationDomain {
  std::vector<ScriptRecord> scripts;
  std::wstring subFramePattern;
  std::wstring parseDelays;  // "host/path;500,host/other;20"
};

struct UrlRule {
  // "ab(c)d(e)" in the configuration is "abd" with the variant "abcd(e)".
  std::wstring stripFront;
  std::wstring stripFrontVariant;
  std::wstring stripBack;
  std::wstring extraInfo;
  std::wstring domain;
  std::set<std::wstring> patterns;  // ECMAScript, and case does not count
};

// Everything stands in the order of its names.
struct AnnotationConfig {
  std::vector<ScriptRecord> common;
  std::map<std::wstring, AnnotationDomain> domains;
  std::vector<UrlRule> rules;
};

// Nothing for text that is not JSON. A member that is missing, or no string, reads as empty.
[[nodiscard]] std::optional<AnnotationConfig> ParseAnnotationConfig(std::wstring_view json);

// The delay of the first entry that begins with the address's host and path.
[[nodiscard]] std::optional<int32_t> FindParseDelay(std::wstring_view parseDelays,
                                                    std::wstring_view url);

}  // namespace vo
