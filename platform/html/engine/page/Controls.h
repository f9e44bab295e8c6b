#pragma once

#include "platform/html/engine/page/Field.h"
#include "platform/html/engine/page/Node.h"

namespace vo::standin::html {

enum class ControlKind { kNone, kButton, kLink, kCheckBox, kRadioButton, kField };

// <button> and role="button" are buttons, and so is a link below an element with links="button".
// What is disabled is no control.
[[nodiscard]] ControlKind KindOf(const Node& node);
[[nodiscard]] bool IsControl(const Node& node);
[[nodiscard]] CField* AsField(const Node& node);

// The control that a click on the node works: the one around it, or the one that it labels.
[[nodiscard]] Node ControlFor(const Node& root, const Node& node);

}  // namespace vo::standin::html
