#include "platform/html/engine/page/Container.h"

#include "platform/html/engine/page/Conversions.h"
#include "platform/html/engine/page/Field.h"
#include "platform/html/imaging/Png.h"
#include "support/Encoding.h"

namespace vo::standin::html {
namespace {

constexpr int kDefaultFontSize = 16;
constexpr int kPointsPerInch = 72;

// A longer word, such as an address, is handed over in pieces so that a line can break inside it.
constexpr size_t kLongestWord = 24;

bool IsSpace(char byte) {
  return std::string_view{" \t\n\r\f"}.find(byte) != std::string_view::npos;
}

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void CContainer::Draw(litehtml::document& document, CCanvas& canvas) {
  const litehtml::position clip{0, 0, m_viewport.cx, m_viewport.cy};
  m_canvas = &canvas;
  document.draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &clip);
  m_canvas = nullptr;
}

litehtml::uint_ptr CContainer::create_font(const char* families, int size, int weight,
                                           litehtml::font_style style, unsigned decoration,
                                           litehtml::font_metrics* metrics) {
  const CFont& font = m_fonts.emplace_back(
      families, FontStyle{size, weight, style == litehtml::font_style_italic,
                          (decoration & litehtml::font_decoration_underline) != 0});
  metrics->height = font.Height();
  metrics->ascent = font.Ascent();
  metrics->descent = font.Height() - font.Ascent();
  metrics->x_height = size / 2;
  metrics->draw_spaces = font.IsUnderlined();
  return reinterpret_cast<litehtml::uint_ptr>(&font);
}

int CContainer::text_width(const char* text, litehtml::uint_ptr font) {
  return ToFont(font).WidthOf(FromUtf8(text));
}

// litehtml's own splitting passes through wchar_t, which damages characters above U+FFFF.
void CContainer::split_text(const char* text, const std::function<void(const char*)>& onWord,
                            const std::function<void(const char*)>& onSpace) {
  std::string word;
  const auto endWord = [&] {
    if (!word.empty()) {
      onWord(word.c_str());
      word.clear();
    }
  };
  for (const char byte : std::string_view{text}) {
    if (IsSpace(byte)) {
      endWord();
      onSpace(std::string(1, byte).c_str());
      continue;
    }
    if (word.size() >= kLongestWord && !ContinuesCharacter(byte)) endWord();
    word += byte;
  }
  endWord();
}

int CContainer::pt_to_px(int points) const {
  return MulDiv(points, USER_DEFAULT_SCREEN_DPI, kPointsPerInch);
}

int CContainer::get_default_font_size() const { return kDefaultFontSize; }

const char* CContainer::get_default_font_name() const { return "Liberation Sans, Arial"; }

void CContainer::import_css(litehtml::string& text, const litehtml::string& url,
                            litehtml::string& /*baseUrl*/) {
  text = m_fetch(url);
}

void CContainer::load_image(const char* url, const char* /*baseUrl*/, bool /*redrawOnReady*/) {
  if (!m_images.contains(url)) {
    const std::string bytes = m_fetch(url);
    m_images.emplace(url, bytes.empty() ? std::nullopt : DecodePng(bytes));
  }
}

const CSurface* CContainer::FindImage(const std::string& url) const {
  const auto found = m_images.find(url);
  return found != m_images.end() && found->second ? &*found->second : nullptr;
}

void CContainer::get_image_size(const char* url, const char* /*baseUrl*/, litehtml::size& size) {
  const CSurface* image = FindImage(url);
  size.width = image ? image->Width() : 0;
  size.height = image ? image->Height() : 0;
}

litehtml::element::ptr CContainer::create_element(const char* tag,
                                                  const litehtml::string_map& attributes,
                                                  const litehtml::document::ptr& document) {
  const auto type = attributes.find("type");
  if (std::string_view{tag} == "input" && (type == attributes.end() || type->second == "text")) {
    return std::make_shared<CField>(document);
  }
  return nullptr;
}

void CContainer::draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font,
                           litehtml::web_color colour, const litehtml::position& box) {
  ToCanvas(canvas).DrawString(FromUtf8(text), ToFont(font), ToColour(colour), {box.x, box.y});
}

// Our documents have one background layer and never repeat it.
void CContainer::draw_background(litehtml::uint_ptr canvas,
                                 const std::vector<litehtml::background_paint>& layers) {
  const litehtml::background_paint& layer = layers.back();
  const RoundedBox box = ToRoundedBox(layer.clip_box, layer.border_radius);
  if (layer.color.alpha != 0) ToCanvas(canvas).Fill(box, ToColour(layer.color));
  if (const CSurface* image = FindImage(layer.image)) {
    const litehtml::position target{layer.position_x, layer.position_y, layer.image_size.width,
                                    layer.image_size.height};
    ToCanvas(canvas).DrawImage(*image, ToRect(target), box);
  }
}

void CContainer::draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& borders,
                              const litehtml::position& box, bool /*isRoot*/) {
  ToCanvas(canvas).DrawBorder(
      ToRoundedBox(box, borders.radius),
      {borders.left.width, borders.top.width, borders.right.width, borders.bottom.width},
      {ToColour(borders.left.color), ToColour(borders.top.color), ToColour(borders.right.color),
       ToColour(borders.bottom.color)});
}

void CContainer::draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) {
  const int round = marker.pos.width;
  ToCanvas(canvas).Fill({ToRect(marker.pos), {round, round, round, round}}, ToColour(marker.color));
}

void CContainer::set_clip(const litehtml::position& box,
                          const litehtml::border_radiuses& /*radii*/) {
  m_canvas->PushClip(ToRect(box));
}

void CContainer::del_clip() { m_canvas->PopClip(); }

void CContainer::get_client_rect(litehtml::position& client) const {
  client = {0, 0, m_viewport.cx, m_viewport.cy};
}

void CContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.resolution = USER_DEFAULT_SCREEN_DPI;
}

}  // namespace vo::standin::html
