#include "platform/html/imaging/Png.h"

#include <objidl.h>
#include <shlwapi.h>
// GDI+ relies on the declarations above.
#include <gdiplus.h>

#include "support/ComPtr.h"

namespace vo::standin {
namespace {

constexpr CLSID kPngEncoder{
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// GDI+ may be neither started nor stopped under the loader lock, so each use has its own session.
class CGdiplusSession {
 public:
  CGdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
  }
  CGdiplusSession(const CGdiplusSession&) = delete;
  CGdiplusSession& operator=(const CGdiplusSession&) = delete;
  ~CGdiplusSession() { Gdiplus::GdiplusShutdown(m_token); }

 private:
  ULONG_PTR m_token = 0;
};

int StrideOf(const CSurface& surface) { return surface.Width() * static_cast<int>(sizeof(Pixel)); }

}  // namespace

std::optional<CSurface> DecodePng(std::string_view bytes) {
  const auto stream = ComPtr<IStream>::Adopt(SHCreateMemStream(
      reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
  const CGdiplusSession session;
  Gdiplus::Bitmap bitmap{stream.Get()};
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return std::nullopt;

  CSurface image{static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight())};
  const Gdiplus::Rect whole{0, 0, image.Width(), image.Height()};
  Gdiplus::BitmapData data{};
  data.Stride = StrideOf(image);
  data.Scan0 = image.Pixels().data();
  const UINT mode = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
  if (bitmap.LockBits(&whole, mode, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
    return std::nullopt;
  }
  bitmap.UnlockBits(&data);
  return image;
}

bool SavePng(const CSurface& picture, const std::filesystem::path& file) {
  GdiFlush();
  const CGdiplusSession session;
  Gdiplus::Bitmap bitmap{picture.Width(), picture.Height(), StrideOf(picture), PixelFormat32bppRGB,
                         reinterpret_cast<BYTE*>(picture.Pixels().data())};
  return bitmap.Save(file.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

}  // namespace vo::standin
