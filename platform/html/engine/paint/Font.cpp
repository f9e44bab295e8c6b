#include "platform/html/engine/paint/Font.h"

#include <litehtml.h>

#include "support/Encoding.h"

namespace vo::standin::html {
namespace {

int Reduce(int magnified) { return MulDiv(magnified, 1, CFont::kMagnification); }

bool IsInstalled(HDC dc, const LOGFONTW& font) {
  // An enumeration answers what its callback last did, and not zero when it found nothing.
  const FONTENUMPROCW stop = [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM) { return 0; };
  LOGFONTW query = font;
  return EnumFontFamiliesExW(dc, &query, stop, 0, 0) == 0;
}

}  // namespace

CFont::CFont(std::string_view families, const FontStyle& style)
    : m_measuringDc{CreateCompatibleDC(nullptr)}, m_underline{style.underline} {
  LOGFONTW font{};
  font.lfHeight = -style.pixelSize * kMagnification;
  font.lfWeight = style.weight;
  font.lfItalic = style.italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = ANTIALIASED_QUALITY;

  litehtml::string_vector names;
  litehtml::split_string(std::string{families}, names, ",");
  for (std::string& name : names) {
    litehtml::trim(name, " \"'");
    lstrcpynW(font.lfFaceName, FromUtf8(name).c_str(), LF_FACESIZE);
    if (IsInstalled(m_measuringDc.Get(), font)) break;
  }

  m_font.Reset(CreateFontIndirectW(&font));
  SelectObject(m_measuringDc.Get(), m_font.Get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(m_measuringDc.Get(), &metrics);
  m_ascent = Reduce(metrics.tmAscent);
  m_height = m_ascent + Reduce(metrics.tmDescent);
}

int CFont::WidthOf(std::wstring_view text) const {
  SIZE size{};
  GetTextExtentPoint32W(m_measuringDc.Get(), text.data(), static_cast<int>(text.size()), &size);
  return Reduce(size.cx);
}

CSurface CFont::Render(std::wstring_view text, const RECT& area) const {
  CSurface mask{(area.right - area.left) * kMagnification,
                (area.bottom - area.top) * kMagnification};
  SelectObject(mask.Dc(), m_font.Get());
  SetBkMode(mask.Dc(), TRANSPARENT);
  SetTextColor(mask.Dc(), RGB(255, 255, 255));
  SetTextAlign(mask.Dc(), TA_BASELINE);
  TextOutW(mask.Dc(), -area.left * kMagnification, (m_ascent - area.top) * kMagnification,
           text.data(), static_cast<int>(text.size()));
  GdiFlush();
  return mask;
}

}  // namespace vo::standin::html
