#include "platform/host/markup/Node.h"

#include <algorithm>
#include <atomic>

#include "support/Format.h"

namespace vo::standin {
namespace {

void WriteChildren(const Node& node, std::wstring& markup);

void WriteElement(const Node& element, std::wstring& markup) {
  markup += Format(L"<{} {}=\"{}\"", element.tag, kSerialAttribute, element.serial);
  for (const auto& [name, value] : element.attributes) {
    markup += Format(L" {}=\"{}\"", name, EscapeHtml(value));
  }
  markup += L'>';
  if (IsVoidElement(element.tag)) return;
  WriteChildren(element, markup);
  markup += Format(L"</{}>", element.tag);
}

void WriteChildren(const Node& node, std::wstring& markup) {
  for (const NodePtr& child : node.children) {
    if (!child->tag.empty()) {
      WriteElement(*child, markup);
    } else {
      markup += node.tag == L"style" ? child->text : EscapeHtml(child->text);
    }
  }
}

}  // namespace

NodePtr MakeNode(std::wstring_view tag) {
  static std::atomic<uint64_t> lastSerial = 0;
  auto node = std::make_shared<Node>();
  node->tag = ToLower(tag);
  node->serial = ++lastSerial;
  return node;
}

void AppendChild(const NodePtr& parent, NodePtr child) {
  child->parent = parent;
  parent->children.push_back(std::move(child));
}

void PutAttribute(Node& element, std::wstring_view name, std::wstring_view value) {
  if (const auto found = element.attributes.find(name); found != element.attributes.end()) {
    found->second = value;
  } else {
    element.attributes.emplace(name, value);
  }
  if (EqualsNoCase(name, L"id")) element.id = value;
}

const std::wstring* FindAttribute(const Node& node, std::wstring_view name) noexcept {
  const auto found = node.attributes.find(name);
  return found == node.attributes.end() ? nullptr : &found->second;
}

std::wstring_view AttributeOf(const Node& node, std::wstring_view name) noexcept {
  const std::wstring* value = FindAttribute(node, name);
  return value ? std::wstring_view{*value} : std::wstring_view{L""};
}

bool IsVoidElement(std::wstring_view tag) noexcept {
  constexpr std::wstring_view kVoidElements[] = {L"br",    L"col",  L"hr",  L"img",
                                                 L"input", L"link", L"meta"};
  return std::ranges::find(kVoidElements, tag) != std::end(kVoidElements);
}

std::wstring TextContent(const Node& node) {
  std::wstring text = node.text;
  for (const NodePtr& child : node.children) text += TextContent(*child);
  return text;
}

std::wstring OuterMarkup(const Node& element) {
  std::wstring markup;
  WriteElement(element, markup);
  return markup;
}

std::wstring InnerMarkup(const Node& node) {
  std::wstring markup;
  WriteChildren(node, markup);
  return markup;
}

}  // namespace vo::standin
