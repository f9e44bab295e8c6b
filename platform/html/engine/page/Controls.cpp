#include "platform/html/engine/page/Controls.h"

namespace vo::standin::html {

ControlKind KindOf(const Node& node) {
  if (!node || HasAttribute(node, "disabled")) return ControlKind::kNone;
  if (AsField(node)) return ControlKind::kField;
  if (HasTag(node, "button") || HasAttribute(node, "role", "button")) return ControlKind::kButton;
  if (HasTag(node, "a")) {
    const auto turnsLinks = [](const Node& each) { return HasAttribute(each, "links", "button"); };
    return Closest(node, turnsLinks) ? ControlKind::kButton : ControlKind::kLink;
  }
  if (HasAttribute(node, "type", "checkbox")) return ControlKind::kCheckBox;
  return HasAttribute(node, "type", "radio") ? ControlKind::kRadioButton : ControlKind::kNone;
}

bool IsControl(const Node& node) { return KindOf(node) != ControlKind::kNone; }

CField* AsField(const Node& node) { return dynamic_cast<CField*>(node.get()); }

Node ControlFor(const Node& root, const Node& node) {
  Node around =
      Closest(node, [](const Node& each) { return IsControl(each) || HasTag(each, "label"); });
  if (!around || IsControl(around)) return around;
  const char* id = around->get_attr("for");
  if (!id) return FirstBelow(around, IsControl);
  return FirstBelow(
      root, [&](const Node& each) { return HasAttribute(each, "id", id) && IsControl(each); });
}

}  // namespace vo::standin::html
