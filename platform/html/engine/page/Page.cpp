#include "platform/html/engine/page/Page.h"

#include "platform/html/engine/page/Controls.h"
#include "platform/html/engine/page/LitehtmlInternals.h"

namespace vo::standin::html {
namespace {

// The width at which a document that gives itself none is wrapped.
constexpr int kWidestPreferred = 800;

constexpr char kControlStyles[] = R"(
  input, button { color: inherit; line-height: inherit; }
  input { width: 160px; height: 20px; cursor: text; }
  input[type="checkbox"], input[type="radio"] { width: 14px; height: 14px; cursor: pointer; }
  widget { display: block; }
)";

const char* WithoutByteOrderMark(const std::string& text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.c_str() + (text.starts_with(kMark) ? kMark.size() : 0);
}

// Clients place a pop-up's arrow with "foreground-position: X SIDE", which litehtml does not know.
// The style sheet gets X as the variable --foreground-x.
void ExposeForegroundPosition(const Node& node, litehtml::style& declarations) {
  constexpr std::string_view kProperty = "foreground-position:";
  const std::string_view style = node->get_attr("style", "");
  if (const size_t found = style.find(kProperty); found != std::string_view::npos) {
    const int x = std::atoi(std::string{style.substr(found + kProperty.size())}.c_str());
    declarations.add("--foreground-x: " + std::to_string(x) + "px");
  }
}

}  // namespace

CPage::CPage(const std::string& markup, Fetch fetch, std::function<void()> onChanged)
    : m_container{std::move(fetch)},
      m_document(litehtml::document::createFromString(
          WithoutByteOrderMark(markup), &m_container,
          (std::string{litehtml::master_css} + kControlStyles).c_str())),
      m_onChanged{std::move(onChanged)} {}

Node CPage::Body() const {
  Node body = FirstBelow(Root(), [](const Node& node) { return node->is_body(); });
  return body ? body : Root();
}

Node CPage::Find(const Node& below, const std::string& idOrSelector) const {
  const auto hasId = [&](const Node& node) { return HasAttribute(node, "id", idOrSelector); };
  if (Node found = FirstBelow(below, hasId)) return found;
  litehtml::css_selector selector;
  if (!selector.parse(idOrSelector)) return nullptr;
  return FirstBelow(below, [&](const Node& node) { return node->select(selector) != 0; });
}

void CPage::SetAttribute(const Node& node, const std::string& name, const std::string& value) {
  node->set_attr(name.c_str(), value.c_str());
  Touch();
}

void CPage::RemoveAttribute(const Node& node, std::string name) {
  litehtml::lcase(name);
  html::RemoveAttribute(node, name);
  Touch();
}

void CPage::SetText(const Node& node, const std::string& text) {
  ReplaceChildren(node, MakeTextNodes(*m_document, text));
  Touch();
}

void CPage::SetMarkup(const Node& node, std::string_view markup) {
  ReplaceChildren(node, ParseFragment(*m_document, node, markup));
  Touch();
}

void CPage::SetChecked(const Node& node, bool checked) {
  if (!checked) {
    RemoveAttribute(node, "checked");
    return;
  }
  if (KindOf(node) == ControlKind::kRadioButton) {
    const std::string group = node->get_attr("name", "");
    const auto isRival = [&](const Node& other) { return HasAttribute(other, "name", group); };
    for (const Node& rival : AllBelow(Root(), isRival)) RemoveAttribute(rival, "checked");
  }
  SetAttribute(node, "checked", "");
}

void CPage::Touch() {
  m_hasStyles = false;
  m_onChanged();
}

void CPage::SetAttention(const Attention& attention) {
  if (attention != m_attention) {
    m_attention = attention;
    Touch();
  }
}

void CPage::SetViewport(SIZE size) {
  m_viewport = size;
  m_hasLayout = false;
}

SIZE CPage::PreferredSize() {
  EnsureStyles();
  m_hasLayout = false;
  m_container.SetViewport({});
  const int width = m_document->render(kWidestPreferred);
  m_document->render(width);
  return {width, m_document->height()};
}

std::vector<RECT> CPage::BoxesOf(const Node& node) {
  EnsureLayout();
  return BorderBoxesOf(*m_document, node);
}

Node CPage::NodeAt(POINT point) {
  EnsureLayout();
  // What ::before and ::after generate does not outlive a restyle, and counts as its element.
  return Closest(html::NodeAt(*m_document, point), [](const Node& node) {
    return node->tag() != litehtml::__tag_before_ && node->tag() != litehtml::__tag_after_ &&
           node->tag() != litehtml::empty_id;
  });
}

std::string CPage::TextOf(const Node& node) {
  EnsureStyles();
  return AsField(node) && IsDisplayed(node) ? node->get_attr("value", "") : ShownText(node);
}

std::vector<Node> CPage::Controls() {
  EnsureStyles();
  return AllBelow(Root(), [](const Node& node) { return IsControl(node) && IsDisplayed(node); });
}

void CPage::Draw(CCanvas& canvas) {
  EnsureLayout();
  m_container.Draw(*m_document, canvas);
}

void CPage::MarkState(const Node& node) const {
  const auto contains = [&](const Node& inner) {
    return inner && (inner == node || inner->is_ancestor(node));
  };
  const auto mark = [&](const char* pseudoClass, bool holds) {
    if (holds) node->set_pseudo_class(litehtml::_id(pseudoClass), true);
  };
  mark("hover", contains(m_attention.hovered));
  mark("active", contains(m_attention.pressed));
  mark("focus-within", contains(m_attention.focused));
  mark("focus", node == m_attention.focused);
  mark("focus-visible", node == m_attention.focused && m_attention.showsFocusRing);
  mark("checked", HasAttribute(node, "checked"));

  litehtml::style declarations;
  ExposeForegroundPosition(node, declarations);
  node->add_style(declarations);
}

void CPage::EnsureStyles() {
  if (!m_hasStyles) {
    Restyle(*m_document, [this](const Node& node) { MarkState(node); });
    m_hasStyles = true;
    m_hasLayout = false;
  }
}

void CPage::EnsureLayout() {
  EnsureStyles();
  if (!m_hasLayout) {
    // A view that has not been given a size yet is laid out as it will be then.
    const SIZE size = m_viewport.cx > 0 ? m_viewport : PreferredSize();
    m_container.SetViewport(size);
    m_document->render(size.cx);
    m_hasLayout = true;
  }
}

}  // namespace vo::standin::html
