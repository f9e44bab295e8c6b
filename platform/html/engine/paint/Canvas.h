#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/html/engine/paint/Font.h"
#include "platform/html/engine/paint/RoundedBox.h"
#include "platform/html/imaging/Surface.h"

namespace vo::standin::html {

struct Colour {
  COLORREF rgb = 0;
  float opacity = 1;
};

struct BorderColours {
  Colour left;
  Colour top;
  Colour right;
  Colour bottom;
};

// One frame of a view. Everything is blended here, because neither GDI nor every GDI+ smooths
// the edges of shapes.
class CCanvas {
 public:
  // With a colour key, what stays unpainted is given that colour; without one it is white.
  CCanvas(SIZE size, std::optional<COLORREF> colourKey);

  void PushClip(const RECT& rect);
  void PopClip();

  void Fill(const RoundedBox& box, Colour colour);
  void DrawBorder(const RoundedBox& box, const RECT& widths, const BorderColours& colours);
  void DrawImage(const CSurface& image, const RECT& target, const RoundedBox& within);
  void DrawString(std::wstring_view text, const CFont& font, Colour colour, POINT origin);

  void CopyTo(HDC target);

 private:
  template <class Visit>
  void ForEachPixel(const RECT& rect, Visit visit);

  CSurface m_surface;
  std::optional<COLORREF> m_colourKey;
  std::vector<RECT> m_clips;
};

}  // namespace vo::standin::html
