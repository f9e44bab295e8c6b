// The host's own picture of an HTML document. It needs no engine, so tests run without a window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/Text.h"

namespace vo::standin {

struct Node;
using NodePtr = std::shared_ptr<Node>;

// An element or, without a tag, a run of text. Texts and attribute values are kept unescaped.
struct Node {
  std::wstring tag;
  std::wstring text;
  std::map<std::wstring, std::wstring, LessNoCase> attributes;
  // A copy of that attribute, since a search by id looks at every node.
  std::wstring id;
  std::vector<NodePtr> children;
  std::weak_ptr<Node> parent;
  // Unique in the process. It is written out with the element, so that a view can find it again.
  uint64_t serial = 0;
};

inline constexpr wchar_t kSerialAttribute[] = L"data-node";

[[nodiscard]] NodePtr MakeNode(std::wstring_view tag);
void AppendChild(const NodePtr& parent, NodePtr child);

void PutAttribute(Node& element, std::wstring_view name, std::wstring_view value);

// Null when the element lacks the attribute.
[[nodiscard]] const std::wstring* FindAttribute(const Node& node, std::wstring_view name) noexcept;

// Empty when the element lacks the attribute.
[[nodiscard]] std::wstring_view AttributeOf(const Node& node, std::wstring_view name) noexcept;

// The first match in document order, the node itself included.
template <class Predicate>
[[nodiscard]] NodePtr FindNode(const NodePtr& node, const Predicate& matches) {
  if (matches(node)) return node;
  for (const NodePtr& child : node->children) {
    if (NodePtr found = FindNode(child, matches)) return found;
  }
  return nullptr;
}

// The node itself or the nearest of its ancestors that matches.
template <class Predicate>
[[nodiscard]] NodePtr FindEnclosing(NodePtr node, const Predicate& matches) {
  while (node && !matches(*node)) node = node->parent.lock();
  return node;
}

[[nodiscard]] bool IsVoidElement(std::wstring_view tag) noexcept;

[[nodiscard]] std::wstring TextContent(const Node& node);
[[nodiscard]] std::wstring OuterMarkup(const Node& element);
[[nodiscard]] std::wstring InnerMarkup(const Node& node);

}  // namespace vo::standin
