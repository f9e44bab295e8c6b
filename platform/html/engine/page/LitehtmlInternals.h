#pragma once

#include <windows.h>

#include <string_view>

#include "platform/html/engine/page/Node.h"

// What a changing document needs and litehtml's public calls do not give. The source file of these
// functions is the only one that is compiled without access control.
namespace vo::standin::html {

// Matches the style sheets anew and rebuilds the render tree. The callback gives each element its
// pseudo-classes. Nodes stay valid.
void Restyle(litehtml::document& document, const std::function<void(const Node&)>& markState);

void RemoveAttribute(const Node& node, const std::string& name);
void ReplaceChildren(const Node& node, const litehtml::elements_list& children);

[[nodiscard]] litehtml::elements_list ParseFragment(litehtml::document& document,
                                                    const Node& context, std::string_view markup);
[[nodiscard]] litehtml::elements_list MakeTextNodes(litehtml::document& document,
                                                    const std::string& text);

// These two need the document to be laid out. A node has a box for each line that it is shown on.
[[nodiscard]] std::vector<RECT> BorderBoxesOf(litehtml::document& document, const Node& node);
[[nodiscard]] Node NodeAt(litehtml::document& document, POINT point);

}  // namespace vo::standin::html
