#include "platform/html/engine/paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace vo::standin::html {
namespace {

constexpr uint8_t kOpaque = 255;
constexpr int kGlyphOverhang = 2;

// A pixel while it is being mixed: channels from 0 to 255, multiplied by alpha.
struct Paint {
  float blue = 0;
  float green = 0;
  float red = 0;
  float alpha = 0;

  void Add(const Pixel& pixel, float weight) {
    blue += weight * pixel.blue;
    green += weight * pixel.green;
    red += weight * pixel.red;
    alpha += weight * pixel.alpha;
  }

  [[nodiscard]] Pixel ToPixel() const {
    const auto round = [](float channel) {
      return static_cast<uint8_t>(std::min(channel + 0.5F, float{kOpaque}));
    };
    return {round(blue), round(green), round(red), round(alpha)};
  }
};

bool Contains(const RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

Pixel ToPixel(COLORREF rgb) { return {GetBValue(rgb), GetGValue(rgb), GetRValue(rgb), kOpaque}; }

void Blend(Pixel& below, const Pixel& above, float weight) {
  if (weight >= 1 && above.alpha == kOpaque) {
    below = above;
  } else if (weight > 0) {
    Paint mix;
    mix.Add(above, weight);
    mix.Add(below, 1 - mix.alpha / kOpaque);
    below = mix.ToPixel();
  }
}

// The part of an image's row or column that one pixel of the target stands for.
struct Footprint {
  Footprint(int index, int targetLength, int imageLength)
      : begin(static_cast<float>(index * imageLength) / static_cast<float>(targetLength)),
        end(static_cast<float>((index + 1) * imageLength) / static_cast<float>(targetLength)),
        first(static_cast<int>(begin)),
        last(std::min(static_cast<int>(std::ceil(end)), imageLength) - 1) {}

  [[nodiscard]] float ShareOf(int pixel) const {
    const auto edge = static_cast<float>(pixel);
    return (std::min(edge + 1, end) - std::max(edge, begin)) / (end - begin);
  }

  float begin;
  float end;
  int first;
  int last;
};

Pixel Average(const CSurface& image, const Footprint& columns, const Footprint& rows) {
  Paint sum;
  for (int y = rows.first; y <= rows.last; ++y) {
    for (int x = columns.first; x <= columns.last; ++x) {
      sum.Add(image.At(x, y), columns.ShareOf(x) * rows.ShareOf(y));
    }
  }
  return sum.ToPixel();
}

// How much of a pixel the magnified text covers. Thin strokes are strengthened, as they would fade.
float InkAt(const CSurface& mask, int x, int y) {
  constexpr int kStep = CFont::kMagnification;
  constexpr float kStrengthening = 0.45F;
  int sum = 0;
  for (int row = y * kStep; row < (y + 1) * kStep; ++row) {
    for (const Pixel& sample : std::span{&mask.At(x * kStep, row), kStep}) sum += sample.green;
  }
  const float ink = static_cast<float>(sum) / (kStep * kStep * kOpaque);
  return ink + kStrengthening * ink * (1 - ink);
}

// A colour key knows no half transparency: an edge pixel is either dropped or made solid.
Pixel ResolveAlpha(const Pixel& pixel, COLORREF colourKey) {
  if (pixel.alpha < kOpaque / 2) return ToPixel(colourKey);
  Paint solid;
  solid.Add(pixel, float{kOpaque} / pixel.alpha);
  return solid.ToPixel();
}

}  // namespace

CCanvas::CCanvas(SIZE size, std::optional<COLORREF> colourKey)
    : m_surface{size.cx, size.cy}, m_colourKey{colourKey}, m_clips{{0, 0, size.cx, size.cy}} {
  if (!colourKey) std::ranges::fill(m_surface.Pixels(), ToPixel(RGB(255, 255, 255)));
}

void CCanvas::PushClip(const RECT& rect) {
  RECT clip{};
  IntersectRect(&clip, &rect, &m_clips.back());
  m_clips.push_back(clip);
}

void CCanvas::PopClip() { m_clips.pop_back(); }

template <class Visit>
void CCanvas::ForEachPixel(const RECT& rect, Visit visit) {
  RECT area{};
  IntersectRect(&area, &rect, &m_clips.back());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) visit(m_surface.At(x, y), x, y);
  }
}

void CCanvas::Fill(const RoundedBox& box, Colour colour) {
  const Pixel paint = ToPixel(colour.rgb);
  const RECT solid = colour.opacity >= 1 ? StraightPart(box) : RECT{};
  ForEachPixel(box.rect, [&](Pixel& pixel, int x, int y) {
    if (Contains(solid, x, y)) {
      pixel = paint;
    } else {
      Blend(pixel, paint, colour.opacity * Coverage(box, x, y));
    }
  });
}

void CCanvas::DrawBorder(const RoundedBox& box, const RECT& widths, const BorderColours& colours) {
  const RoundedBox inner = Inset(box, widths);
  const RECT hollow = StraightPart(inner);
  ForEachPixel(box.rect, [&](Pixel& pixel, int x, int y) {
    const float inside = Contains(hollow, x, y) ? 1 : Coverage(inner, x, y);
    if (inside >= 1) return;
    const bool isLeft = 2 * x < inner.rect.left + inner.rect.right;
    const Colour& colour = y < inner.rect.top       ? colours.top
                           : y >= inner.rect.bottom ? colours.bottom
                           : isLeft                 ? colours.left
                                                    : colours.right;
    Blend(pixel, ToPixel(colour.rgb), colour.opacity * (Coverage(box, x, y) - inside));
  });
}

void CCanvas::DrawImage(const CSurface& image, const RECT& target, const RoundedBox& within) {
  ForEachPixel(target, [&](Pixel& pixel, int x, int y) {
    const Footprint columns(x - target.left, target.right - target.left, image.Width());
    const Footprint rows(y - target.top, target.bottom - target.top, image.Height());
    Blend(pixel, Average(image, columns, rows), Coverage(within, x, y));
  });
}

void CCanvas::DrawString(std::wstring_view text, const CFont& font, Colour colour, POINT origin) {
  const RECT cell{origin.x, origin.y, origin.x + font.WidthOf(text), origin.y + font.Height()};
  RECT area = cell;
  InflateRect(&area, kGlyphOverhang, kGlyphOverhang);
  if (!IntersectRect(&area, &area, &m_clips.back())) return;

  RECT inCell = area;
  OffsetRect(&inCell, -origin.x, -origin.y);
  const CSurface mask = font.Render(text, inCell);
  ForEachPixel(area, [&](Pixel& pixel, int x, int y) {
    Blend(pixel, ToPixel(colour.rgb), colour.opacity * InkAt(mask, x - area.left, y - area.top));
  });

  if (font.IsUnderlined()) {
    const int line = cell.top + font.Ascent() + 1;
    Fill({.rect = {cell.left, line, cell.right, line + 1}}, colour);
  }
}

void CCanvas::CopyTo(HDC target) {
  if (m_colourKey) {
    for (Pixel& pixel : m_surface.Pixels()) {
      if (pixel.alpha != kOpaque) pixel = ResolveAlpha(pixel, *m_colourKey);
    }
  }
  BitBlt(target, 0, 0, m_surface.Width(), m_surface.Height(), m_surface.Dc(), 0, 0, SRCCOPY);
}

}  // namespace vo::standin::html
