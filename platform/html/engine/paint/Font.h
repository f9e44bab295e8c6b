#pragma once

#include <string_view>

#include "platform/html/imaging/Surface.h"

namespace vo::standin::html {

struct FontStyle {
  int pixelSize = 0;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
};

// Text is set several times too large and then reduced. GDI would otherwise bend each glyph to the
// pixel grid, which makes small text thin and uneven.
class CFont {
 public:
  static constexpr int kMagnification = 4;

  // Takes the first installed family of a CSS list.
  CFont(std::string_view families, const FontStyle& style);

  [[nodiscard]] int Ascent() const { return m_ascent; }
  [[nodiscard]] int Height() const { return m_height; }
  [[nodiscard]] bool IsUnderlined() const { return m_underline; }
  [[nodiscard]] int WidthOf(std::wstring_view text) const;

  // What falls into the area of the text's cell, magnified, in white on black.
  [[nodiscard]] CSurface Render(std::wstring_view text, const RECT& area) const;

 private:
  UniqueGdi<HFONT> m_font;
  UniqueMemoryDc m_measuringDc;
  int m_ascent = 0;
  int m_height = 0;
  bool m_underline;
};

}  // namespace vo::standin::html
