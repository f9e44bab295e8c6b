#pragma once

#include <functional>
#include <string>

#include "platform/html/engine/page/Container.h"
#include "platform/html/engine/page/Node.h"

namespace vo::standin::html {

// Where the user is on a page; the style sheets see it as pseudo-classes.
struct Attention {
  Node hovered;
  Node pressed;
  Node focused;
  bool showsFocusRing = false;

  bool operator==(const Attention&) const = default;
};

// A parsed document. Changes are cheap: styles and layout are redone when next they are needed.
class CPage {
 public:
  CPage(const std::string& markup, Fetch fetch, std::function<void()> onChanged);

  [[nodiscard]] Node Root() const { return m_document->root(); }
  [[nodiscard]] Node Body() const;
  // Tries the text as an id, then as a selector.
  [[nodiscard]] Node Find(const Node& below, const std::string& idOrSelector) const;

  void SetAttribute(const Node& node, const std::string& name, const std::string& value);
  void RemoveAttribute(const Node& node, std::string name);
  void SetText(const Node& node, const std::string& text);
  void SetMarkup(const Node& node, std::string_view markup);
  // Checking a radio button clears the others of its name.
  void SetChecked(const Node& node, bool checked);
  // For a change that was made to a node directly.
  void Touch();

  [[nodiscard]] const Attention& GetAttention() const { return m_attention; }
  void SetAttention(const Attention& attention);

  void SetViewport(SIZE size);
  [[nodiscard]] SIZE PreferredSize();
  [[nodiscard]] std::vector<RECT> BoxesOf(const Node& node);
  [[nodiscard]] Node NodeAt(POINT point);
  [[nodiscard]] std::string TextOf(const Node& node);
  // The controls that are shown, in the order of the Tab key.
  [[nodiscard]] std::vector<Node> Controls();
  void Draw(CCanvas& canvas);

 private:
  void MarkState(const Node& node) const;
  void EnsureStyles();
  void EnsureLayout();

  CContainer m_container;
  litehtml::document::ptr m_document;
  std::function<void()> m_onChanged;
  Attention m_attention;
  SIZE m_viewport{};
  bool m_hasStyles = false;
  bool m_hasLayout = false;
};

}  // namespace vo::standin::html
