#include "search/webdata/AnnotationConfig.h"

#include <cwchar>

#include "support/Encoding.h"
#include "support/Json.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

constexpr auto kNotFound = std::wstring_view::npos;

template <class Visit>
void ForEachMember(const Json::Value& object, Visit visit) {
  if (!object.isObject()) return;
  for (auto member = object.begin(); member != object.end(); ++member) {
    visit(FromUtf8(member.name()), *member);
  }
}

ScriptRecord ReadScript(const Json::Value& object, const char* content, const char* fileName) {
  const bool isContent = !MemberOf(object, content).isNull();
  return {TextOf(MemberOf(object, isContent ? content : fileName)), isContent};
}

std::vector<ScriptRecord> ReadCommonItems(const Json::Value& common) {
  std::vector<ScriptRecord> items;
  ForEachMember(common, [&](const std::wstring&, const Json::Value& item) {
    const bool isWithdrawn =
        item.isObject() && item.isMember("default") && item["default"].isNull();
    if (!isWithdrawn) items.push_back(ReadScript(item, "content", "default"));
  });
  return items;
}

AnnotationDomain ReadDomain(const Json::Value& object) {
  AnnotationDomain domain{.subFramePattern = TextOf(MemberOf(object, "SubFrameDetectionPattern")),
                          .parseDelays = TextOf(MemberOf(object, "ParseDelay"))};
  ScriptRecord script = ReadScript(object, "ScriptFileContent", "ScriptFileNameDefault");
  if (!script.text.empty()) domain.scripts.push_back(std::move(script));
  return domain;
}

bool IsOptionalCharacter(std::wstring_view text, size_t open) {
  return text[open] == L'(' && open + 2 < text.size() && text[open + 2] == L')';
}

std::wstring WithoutOptionalCharacters(std::wstring_view text) {
  std::wstring kept;
  for (size_t at = 0; at < text.size(); ++at) {
    if (IsOptionalCharacter(text, at)) {
      at += 2;
    } else {
      kept += text[at];
    }
  }
  return kept;
}

void ReadStripFront(const std::wstring& text, UrlRule& rule) {
  rule.stripFront = text;
  const size_t open = text.find(L'(');
  if (open == kNotFound || !IsOptionalCharacter(text, open)) return;
  rule.stripFront = WithoutOptionalCharacters(text);
  rule.stripFrontVariant = std::wstring{text}.replace(open, 3, 1, text[open + 1]);
}

std::vector<UrlRule> LoadUrlRules(const Json::Value& urls) {
  std::vector<UrlRule> rules;
  ForEachMember(urls, [&](const std::wstring&, const Json::Value& object) {
    const Json::Value& list = MemberOf(object, "list");
    if (list.empty()) return;
    UrlRule& rule =
        rules.emplace_back(UrlRule{.stripBack = TextOf(MemberOf(object, "URLStripBack")),
                                   .extraInfo = TextOf(MemberOf(object, "ExtraInfo1")),
                                   .domain = TextOf(MemberOf(object, "domain"))});
    ReadStripFront(TextOf(MemberOf(object, "URLStripFront")), rule);
    if (!list.isArray()) return;
    for (const Json::Value& pattern : list) {
      // As empty text, anything else would match every address.
      if (pattern.isString()) rule.patterns.insert(TextOf(pattern));
    }
  });
  return rules;
}

}  // namespace

std::optional<AnnotationConfig> ParseAnnotationConfig(std::wstring_view json) {
  const std::optional<Json::Value> root = ParseJson(ToUtf8(json));
  if (!root) return std::nullopt;
  const Json::Value& search = MemberOf(MemberOf(*root, "pelago"), "search");

  AnnotationConfig config{.common = ReadCommonItems(MemberOf(search, "common")),
                          .rules = LoadUrlRules(MemberOf(search, "urls"))};
  ForEachMember(MemberOf(search, "annotation"), [&](std::wstring name, const Json::Value& domain) {
    config.domains.emplace(std::move(name), ReadDomain(domain));
  });
  return config;
}

std::optional<int32_t> FindParseDelay(std::wstring_view parseDelays, std::wstring_view url) {
  const std::optional<CUrl> parts = CrackUrl(url);
  if (!parts) return std::nullopt;
  const std::wstring key = std::wstring{parts->host}.append(parts->path);
  for (const std::wstring_view entry : Split(parseDelays, L',')) {
    const size_t separator = entry.find(L';');
    if (!entry.starts_with(key) || separator == kNotFound || separator + 1 == entry.size())
      continue;
    return static_cast<int32_t>(
        wcstol(std::wstring{entry.substr(separator + 1)}.c_str(), nullptr, 10));
  }
  return std::nullopt;
}

}  // namespace vo
