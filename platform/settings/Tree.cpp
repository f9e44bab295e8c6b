#include "platform/settings/Tree.h"

#include "support/Encoding.h"
#include "support/Json.h"

namespace vo::standin {
namespace {

std::optional<Bytes> ParseHex(std::wstring_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  for (size_t at = 0; at < text.size(); at += 2) {
    const int high = HexDigitValue(text[at]);
    const int low = HexDigitValue(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::optional<SettingValue> FromJson(const Json::Value& json) {
  if (json.isUInt()) return json.asUInt();
  if (json.isString()) return TextOf(json);
  if (const Json::Value& qword = MemberOf(json, "qword"); qword.isUInt64()) return qword.asUInt64();
  if (const Json::Value& hex = MemberOf(json, "binary"); hex.isString()) {
    return ParseHex(TextOf(hex));
  }
  return std::nullopt;
}

Json::Value ToJson(const SettingValue& value) {
  if (const auto* dword = std::get_if<uint32_t>(&value)) return *dword;
  if (const auto* text = std::get_if<std::wstring>(&value)) return ToUtf8(*text);
  Json::Value tagged;
  if (const auto* bytes = std::get_if<Bytes>(&value)) {
    tagged["binary"] = fmt::format("{:02x}", fmt::join(*bytes, ""));
  } else {
    tagged["qword"] = std::get<uint64_t>(value);
  }
  return tagged;
}

}  // namespace

bool IsAtOrBelow(std::wstring_view path, std::wstring_view root) noexcept {
  return StartsWithNoCase(path, root) && (path.size() == root.size() || path[root.size()] == L'\\');
}

void ApplyValues(const KeyChange& change, SettingValues& values) {
  for (const auto& [name, value] : change.values) {
    if (value) {
      values.insert_or_assign(name, *value);
    } else {
      values.erase(name);
    }
  }
}

std::optional<CTree> CTree::Parse(std::string_view json) {
  const std::optional<Json::Value> root = ParseJson(json);
  if (!root || !root->isObject()) return std::nullopt;
  CTree tree;
  for (auto key = root->begin(); key != root->end(); ++key) {
    if (!key->isObject()) return std::nullopt;
    SettingValues& values = tree.m_keys[FromUtf8(key.name())];
    for (auto member = key->begin(); member != key->end(); ++member) {
      std::optional<SettingValue> value = FromJson(*member);
      if (!value) return std::nullopt;
      values.emplace(FromUtf8(member.name()), std::move(*value));
    }
  }
  return tree;
}

std::string CTree::Serialize() const {
  Json::Value root{Json::objectValue};
  for (const auto& [path, values] : m_keys) {
    Json::Value& key = root[ToUtf8(path)] = Json::objectValue;
    for (const auto& [name, value] : values) key[ToUtf8(name)] = ToJson(value);
  }
  return WriteJson(root, JsonLayout::kIndented);
}

const SettingValues* CTree::Find(std::wstring_view path) const {
  static const SettingValues kNoValues;
  if (const auto key = m_keys.find(path); key != m_keys.end()) return &key->second;
  const auto below = m_keys.lower_bound(std::wstring{path} + L'\\');
  return below != m_keys.end() && IsAtOrBelow(below->first, path) ? &kNoValues : nullptr;
}

void CTree::Apply(const KeyChange& change) {
  if (change.removesKey) {
    std::erase_if(m_keys, [&](const auto& key) { return IsAtOrBelow(key.first, change.path); });
  } else {
    ApplyValues(change, m_keys[change.path]);
  }
}

}  // namespace vo::standin
