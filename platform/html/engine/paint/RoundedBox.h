#pragma once

#include <windows.h>

namespace vo::standin::html {

struct CornerRadii {
  int topLeft = 0;
  int topRight = 0;
  int bottomRight = 0;
  int bottomLeft = 0;
};

struct RoundedBox {
  RECT rect{};
  CornerRadii radii{};
};

// How much of the pixel lies inside the box, from 0 to 1.
[[nodiscard]] float Coverage(const RoundedBox& box, int x, int y);

// The rows between the corners, in which every pixel of the box is covered whole.
[[nodiscard]] RECT StraightPart(const RoundedBox& box);

// What a border with these widths on its four sides leaves of the box.
[[nodiscard]] RoundedBox Inset(const RoundedBox& box, const RECT& widths);

}  // namespace vo::standin::html
