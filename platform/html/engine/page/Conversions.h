#pragma once

#include <litehtml.h>

#include "platform/html/engine/paint/Canvas.h"

// Between litehtml's values and the canvas's. Canvases and fonts pass through litehtml as numbers.
namespace vo::standin::html {

inline RECT ToRect(const litehtml::position& box) {
  return {box.left(), box.top(), box.right(), box.bottom()};
}

inline RoundedBox ToRoundedBox(const litehtml::position& box,
                               const litehtml::border_radiuses& radii) {
  return {ToRect(box),
          {radii.top_left_x, radii.top_right_x, radii.bottom_right_x, radii.bottom_left_x}};
}

inline Colour ToColour(const litehtml::web_color& colour) {
  return {RGB(colour.red, colour.green, colour.blue), static_cast<float>(colour.alpha) / UINT8_MAX};
}

inline CCanvas& ToCanvas(litehtml::uint_ptr handle) { return *reinterpret_cast<CCanvas*>(handle); }

inline const CFont& ToFont(litehtml::uint_ptr handle) {
  return *reinterpret_cast<const CFont*>(handle);
}

}  // namespace vo::standin::html
