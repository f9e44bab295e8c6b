#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "support/Handles.h"

namespace vo::standin {

// As a 32-bit bitmap stores it, the colours multiplied by alpha.
struct Pixel {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t alpha = 0;
};

using UniqueMemoryDc = Unique<HDC, DeleteDC>;

// The device context of a window's client area, or of the screen for null.
class CWindowDc {
 public:
  explicit CWindowDc(HWND window) : m_window{window}, m_dc{GetDC(window)} {}
  CWindowDc(const CWindowDc&) = delete;
  CWindowDc& operator=(const CWindowDc&) = delete;
  ~CWindowDc() { ReleaseDC(m_window, m_dc); }

  [[nodiscard]] HDC Get() const { return m_dc; }

 private:
  HWND m_window;
  HDC m_dc;
};

// Pixels, at first transparent, that GDI can draw on as well.
class CSurface {
 public:
  CSurface(int width, int height);

  [[nodiscard]] int Width() const { return m_width; }
  [[nodiscard]] int Height() const { return m_height; }
  [[nodiscard]] HDC Dc() const { return m_dc.Get(); }
  [[nodiscard]] std::span<Pixel> Pixels() const { return m_pixels; }
  [[nodiscard]] Pixel& At(int x, int y) const {
    return m_pixels[static_cast<size_t>(y) * m_width + x];
  }

 private:
  int m_width;
  int m_height;
  std::span<Pixel> m_pixels;
  // The context goes first: a bitmap cannot be deleted while it is selected.
  UniqueGdi<HBITMAP> m_bitmap;
  UniqueMemoryDc m_dc;
};

}  // namespace vo::standin
