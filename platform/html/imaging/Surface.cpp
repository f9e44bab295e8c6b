#include "platform/html/imaging/Surface.h"

#include <new>

namespace vo::standin {

CSurface::CSurface(int width, int height)
    : m_width{width}, m_height{height}, m_dc{CreateCompatibleDC(nullptr)} {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // Top row first.
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 8 * sizeof(Pixel);

  void* bits = nullptr;
  m_bitmap.Reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!m_dc || !m_bitmap) {
    throw std::bad_alloc{};
  }
  m_pixels = {static_cast<Pixel*>(bits), static_cast<size_t>(width) * height};
  SelectObject(Dc(), m_bitmap.Get());
}

}  // namespace vo::standin
