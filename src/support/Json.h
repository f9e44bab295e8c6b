#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <json/value.h>

namespace vo {

// Comments are allowed, and any value may be the root. Nothing for text that is not JSON, or that
// is nested too deeply for a browser thread's stack; then `errors`, when given, has the reader's
// messages.
[[nodiscard]] std::optional<Json::Value> ParseJson(std::string_view utf8,
                                                   std::string* errors = nullptr);

enum class JsonLayout { kCompact, kIndented };

[[nodiscard]] std::string WriteJson(const Json::Value& value,
                                    JsonLayout layout = JsonLayout::kCompact);

// The null value when `value` is no object or lacks the member; the library's own lookup throws.
[[nodiscard]] const Json::Value& MemberOf(const Json::Value& value, std::string_view name);

// Empty for anything but a string.
[[nodiscard]] std::wstring TextOf(const Json::Value& value);

}  // namespace vo
