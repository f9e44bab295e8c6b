#include "platform/html/engine/page/LitehtmlInternals.h"

#include <gumbo.h>

#include <litehtml/el_space.h>
#include <litehtml/el_text.h>
#include <litehtml/render_item.h>

#include "platform/html/engine/page/Conversions.h"

namespace vo::standin::html {
namespace {

void ForgetStyles(const Node& node, const std::function<void(const Node&)>& markState) {
  node->m_renders.clear();
  node->m_used_styles.clear();
  node->m_children.remove_if([](const Node& child) {
    return child->tag() == litehtml::__tag_before_ || child->tag() == litehtml::__tag_after_;
  });
  if (auto* tag = dynamic_cast<litehtml::html_tag*>(node.get())) {
    tag->m_style.clear();
    tag->m_pseudo_classes.clear();
    markState(node);
  }
  for (const Node& child : node->m_children) ForgetStyles(child, markState);
}

void CollectBoxes(litehtml::render_item& item, const Node& node, std::vector<RECT>& found) {
  if (!item.is_visible()) return;
  if (item.src_el() == node) {
    litehtml::position::vector boxes;
    item.get_rendering_boxes(boxes);
    for (const litehtml::position& box : boxes) {
      if (box.width > 0 && box.height > 0) found.push_back(ToRect(box));
    }
  }
  for (const auto& child : item.children()) CollectBoxes(*child, node, found);
}

}  // namespace

void Restyle(litehtml::document& document, const std::function<void(const Node&)>& markState) {
  const Node root = document.root();
  ForgetStyles(root, markState);
  root->set_pseudo_class(litehtml::_root_, true);

  root->apply_stylesheet(document.m_master_css);
  // Only the body: the head's links would fetch their style sheets again.
  for (const Node& child : root->children()) {
    if (child->is_body()) child->parse_attributes();
  }
  document.m_css.clear();
  root->apply_stylesheet(document.m_styles);
  root->compute_styles();

  document.m_tabular_elements.clear();
  document.m_root_render = root->create_render_item(nullptr);
  document.fix_tables_layout();
  document.m_root_render = document.m_root_render->init();
}

void RemoveAttribute(const Node& node, const std::string& name) {
  if (auto* tag = dynamic_cast<litehtml::html_tag*>(node.get())) {
    // Setting it first empties what litehtml derives from "class" and "id".
    tag->set_attr(name.c_str(), "");
    tag->m_attrs.erase(name);
  }
}

void ReplaceChildren(const Node& node, const litehtml::elements_list& children) {
  node->clearRecursive();
  for (const Node& child : children) node->appendChild(child);
}

litehtml::elements_list ParseFragment(litehtml::document& document, const Node& context,
                                      std::string_view markup) {
  GumboOptions options = kGumboDefaultOptions;
  options.fragment_context = gumbo_tag_enum(context->get_tagName());
  const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
  const std::unique_ptr<GumboOutput, decltype(destroy)> output{
      gumbo_parse_with_options(&options, markup.data(), markup.size()), destroy};

  litehtml::elements_list nodes;
  const GumboVector& parsed = output->root->v.element.children;
  for (void* child : std::span{parsed.data, parsed.length}) {
    document.create_node(child, nodes, true);
  }
  return nodes;
}

litehtml::elements_list MakeTextNodes(litehtml::document& document, const std::string& text) {
  const auto owner = document.shared_from_this();
  litehtml::elements_list nodes;
  document.container()->split_text(
      text.c_str(),
      [&](const char* word) { nodes.push_back(std::make_shared<litehtml::el_text>(word, owner)); },
      [&](const char* gap) { nodes.push_back(std::make_shared<litehtml::el_space>(gap, owner)); });
  return nodes;
}

std::vector<RECT> BorderBoxesOf(litehtml::document& document, const Node& node) {
  std::vector<RECT> found;
  CollectBoxes(*document.m_root_render, node, found);
  return found;
}

Node NodeAt(litehtml::document& document, POINT point) {
  return document.m_root_render->get_element_by_point(point.x, point.y, point.x, point.y);
}

}  // namespace vo::standin::html
