#pragma once

#include <string_view>

#include "platform/host/markup/Node.h"

namespace vo::standin {

// Appends what the markup describes. It is meant for our own, well-formed documents: it implies no
// element, and an end tag closes whatever is still open inside its element.
void ParseMarkup(std::wstring_view markup, const NodePtr& parent);

}  // namespace vo::standin
