#include "platform/html/engine/paint/RoundedBox.h"

#include <algorithm>
#include <cmath>

namespace vo::standin::html {

float Coverage(const RoundedBox& box, int x, int y) {
  const auto& [rect, radii] = box;
  const int fromLeft = x - rect.left;
  const int fromRight = rect.right - 1 - x;
  const int fromTop = y - rect.top;
  const int fromBottom = rect.bottom - 1 - y;
  const int fromSide = std::min(fromLeft, fromRight);
  const int fromEnd = std::min(fromTop, fromBottom);
  if (fromSide < 0 || fromEnd < 0) return 0;

  const int leftRadius = fromTop < fromBottom ? radii.topLeft : radii.bottomLeft;
  const int rightRadius = fromTop < fromBottom ? radii.topRight : radii.bottomRight;
  const int largestRadius = std::min(rect.right - rect.left, rect.bottom - rect.top) / 2;
  const int radius = std::min(fromLeft < fromRight ? leftRadius : rightRadius, largestRadius);
  if (fromSide >= radius || fromEnd >= radius) return 1;

  constexpr float kHalfPixel = 0.5F;
  const float fromCentre = std::hypot(static_cast<float>(radius - fromSide) - kHalfPixel,
                                      static_cast<float>(radius - fromEnd) - kHalfPixel);
  return std::clamp(static_cast<float>(radius) - fromCentre + kHalfPixel, 0.0F, 1.0F);
}

RECT StraightPart(const RoundedBox& box) {
  const auto& [rect, radii] = box;
  return {rect.left, rect.top + std::max(radii.topLeft, radii.topRight), rect.right,
          rect.bottom - std::max(radii.bottomLeft, radii.bottomRight)};
}

RoundedBox Inset(const RoundedBox& box, const RECT& widths) {
  const auto& [rect, radii] = box;
  const auto shrink = [](int radius, int side, int end) {
    return std::max(radius - std::max(side, end), 0);
  };
  return {{rect.left + widths.left, rect.top + widths.top, rect.right - widths.right,
           rect.bottom - widths.bottom},
          {shrink(radii.topLeft, widths.left, widths.top),
           shrink(radii.topRight, widths.right, widths.top),
           shrink(radii.bottomRight, widths.right, widths.bottom),
           shrink(radii.bottomLeft, widths.left, widths.bottom)}};
}

}  // namespace vo::standin::html
