#include "platform/html/engine/page/Node.h"

namespace vo::standin::html {
namespace {

bool IsHiddenItself(const Node& node) {
  return node->css().get_display() == litehtml::display_none;
}

void AppendSpace(std::string& text) {
  if (!text.empty() && text.back() != ' ') text += ' ';
}

void AppendShownText(const Node& node, std::string& text) {
  if (IsHiddenItself(node) || node->is_comment()) return;
  if (node->is_space()) {
    AppendSpace(text);
  } else if (node->is_text()) {
    node->get_text(text);
  } else {
    const bool standsApart = node->css().get_display() != litehtml::display_inline;
    if (standsApart) AppendSpace(text);
    for (const Node& child : node->children()) AppendShownText(child, text);
    if (standsApart) AppendSpace(text);
  }
}

}  // namespace

bool HasTag(const Node& node, std::string_view tag) { return node->get_tagName() == tag; }

bool HasAttribute(const Node& node, const char* name) { return node->get_attr(name) != nullptr; }

bool HasAttribute(const Node& node, const char* name, std::string_view value) {
  return HasAttribute(node, name) && node->get_attr(name) == value;
}

Node Closest(Node node, const NodeTest& test) {
  while (node && !test(node)) {
    node = node->parent();
  }
  return node;
}

Node FirstBelow(const Node& node, const NodeTest& test) {
  for (const Node& child : node->children()) {
    if (Node found = test(child) ? child : FirstBelow(child, test)) return found;
  }
  return nullptr;
}

std::vector<Node> AllBelow(const Node& node, const NodeTest& test) {
  std::vector<Node> found;
  static_cast<void>(FirstBelow(node, [&](const Node& candidate) {
    if (test(candidate)) found.push_back(candidate);
    return false;
  }));
  return found;
}

bool IsDisplayed(const Node& node) { return !Closest(node, IsHiddenItself); }

std::string ShownText(const Node& node) {
  std::string text;
  if (IsDisplayed(node)) AppendShownText(node, text);
  if (text.ends_with(' ')) text.pop_back();
  return text;
}

}  // namespace vo::standin::html
