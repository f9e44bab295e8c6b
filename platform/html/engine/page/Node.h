#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <litehtml.h>

namespace vo::standin::html {

using Node = litehtml::element::ptr;
using NodeTest = std::function<bool(const Node&)>;

[[nodiscard]] bool HasTag(const Node& node, std::string_view tag);
[[nodiscard]] bool HasAttribute(const Node& node, const char* name);
[[nodiscard]] bool HasAttribute(const Node& node, const char* name, std::string_view value);

// The node itself or its nearest ancestor that passes the test.
[[nodiscard]] Node Closest(Node node, const NodeTest& test);
// The first descendant, in document order, that passes the test.
[[nodiscard]] Node FirstBelow(const Node& node, const NodeTest& test);
[[nodiscard]] std::vector<Node> AllBelow(const Node& node, const NodeTest& test);

// These two need the styles to be up to date.
[[nodiscard]] bool IsDisplayed(const Node& node);
[[nodiscard]] std::string ShownText(const Node& node);

}  // namespace vo::standin::html
