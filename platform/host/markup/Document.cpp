#include "platform/host/markup/Document.h"

#include <algorithm>

#include "platform/host/markup/Parser.h"
#include "support/Bstr.h"
#include "support/Encoding.h"
#include "support/Resources.h"

namespace vo::standin {

CDocument::CDocument(std::wstring_view markup, std::vector<HMODULE> modules)
    : m_root{MakeNode(L"#document")}, m_modules{std::move(modules)} {
  ParseMarkup(markup, m_root);
}

void CDocument::AddModule(HMODULE module) {
  if (module && !std::ranges::count(m_modules, module)) m_modules.push_back(module);
}

std::wstring CDocument::Markup() const {
  const qk::CScopedLock lock{m_lock};
  return InnerMarkup(*m_root);
}

NodePtr CDocument::FindById(std::wstring_view id) const noexcept {
  if (id.empty()) return nullptr;
  const qk::CScopedLock lock{m_lock};
  return FindNode(m_root, [&](const NodePtr& node) { return node->id == id; });
}

NodePtr CDocument::FindBySerial(uint64_t serial) const noexcept {
  const qk::CScopedLock lock{m_lock};
  return FindNode(m_root, [&](const NodePtr& node) { return node->serial == serial; });
}

NodePtr CDocument::FindByTag(std::wstring_view tag) const noexcept {
  const qk::CScopedLock lock{m_lock};
  return FindNode(m_root, [&](const NodePtr& node) { return EqualsNoCase(node->tag, tag); });
}

std::vector<NodePtr> CDocument::FindAllByTag(std::wstring_view tag) const {
  const qk::CScopedLock lock{m_lock};
  std::vector<NodePtr> found;
  std::ignore = FindNode(m_root, [&](const NodePtr& node) {
    if (EqualsNoCase(node->tag, tag)) found.push_back(node);
    return false;
  });
  return found;
}

std::optional<std::wstring> CDocument::Attribute(std::wstring_view id,
                                                 std::wstring_view name) const {
  const qk::CScopedLock lock{m_lock};
  const NodePtr element = FindById(id);
  const std::wstring* value = element ? FindAttribute(*element, name) : nullptr;
  return value ? std::optional{*value} : std::nullopt;
}

std::optional<std::wstring> CDocument::Text(std::wstring_view id) const {
  const qk::CScopedLock lock{m_lock};
  const NodePtr element = FindById(id);
  return element ? std::optional{TextContent(*element)} : std::nullopt;
}

HRESULT CDocument::CopyAttribute(const Node& element, std::wstring_view name,
                                 BSTR* value) const noexcept {
  const qk::CScopedLock lock{m_lock};
  *value = nullptr;
  const std::wstring* found = FindAttribute(element, name);
  return found ? CopyToBstr(*found, value) : S_FALSE;
}

void CDocument::SetAttribute(Node& element, std::wstring_view name, std::wstring_view value) {
  const qk::CScopedLock lock{m_lock};
  PutAttribute(element, name, value);
  if (m_observer) m_observer->OnAttributeChanged(element, name);
}

void CDocument::SetText(const NodePtr& element, std::wstring_view text) {
  const qk::CScopedLock lock{m_lock};
  if (element->children.size() != 1 || !element->children[0]->tag.empty()) {
    element->children.clear();
    AppendChild(element, MakeNode(L""));
  }
  element->children[0]->text = text;
  if (m_observer) m_observer->OnContentChanged(*element);
}

void CDocument::SetHtml(const NodePtr& element, std::wstring_view markup) {
  const qk::CScopedLock lock{m_lock};
  element->children.clear();
  ParseMarkup(markup, element);
  if (m_observer) m_observer->OnContentChanged(*element);
}

RECT CDocument::ScreenRect(const Node& element) const {
  constexpr RECT kMadeUp{100, 100, 220, 132};
  const qk::CScopedLock lock{m_lock};
  if (m_observer) return m_observer->ScreenRect(element);
  const bool hidden =
      FindAttribute(element, L"hidden") || AttributeOf(element, L"type") == L"hidden";
  return hidden ? RECT{} : kMadeUp;
}

std::optional<std::wstring> LoadMarkup(HMODULE module, std::wstring_view name) {
  const auto bytes = FindResourceBytes(module, std::wstring{name}.c_str(), RT_HTML);
  return bytes ? std::optional{FromUtf8(*bytes)} : std::nullopt;
}

}  // namespace vo::standin
