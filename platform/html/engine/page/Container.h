#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>

#include <litehtml.h>

#include "platform/html/engine/paint/Canvas.h"

namespace vo::standin::html {

// The bytes behind an address; empty when they cannot be had.
using Fetch = std::function<std::string(const std::string& url)>;

// What litehtml asks of its surroundings: fonts, style sheets, images and drawing.
class CContainer final : public litehtml::document_container {
 public:
  explicit CContainer(Fetch fetch) : m_fetch{std::move(fetch)} {}
  virtual ~CContainer() = default;

  void SetViewport(SIZE size) { m_viewport = size; }
  void Draw(litehtml::document& document, CCanvas& canvas);

  litehtml::uint_ptr create_font(const char* families, int size, int weight,
                                 litehtml::font_style style, unsigned decoration,
                                 litehtml::font_metrics* metrics) override;
  int text_width(const char* text, litehtml::uint_ptr font) override;
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override;
  int pt_to_px(int points) const override;
  int get_default_font_size() const override;
  const char* get_default_font_name() const override;

  void import_css(litehtml::string& text, const litehtml::string& url,
                  litehtml::string& baseUrl) override;
  void load_image(const char* url, const char* baseUrl, bool redrawOnReady) override;
  void get_image_size(const char* url, const char* baseUrl, litehtml::size& size) override;
  litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                        const litehtml::document::ptr& document) override;

  void draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font,
                 litehtml::web_color colour, const litehtml::position& box) override;
  void draw_background(litehtml::uint_ptr canvas,
                       const std::vector<litehtml::background_paint>& layers) override;
  void draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& borders,
                    const litehtml::position& box, bool isRoot) override;
  void draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) override;
  void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii) override;
  void del_clip() override;

  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;

  // Fonts live as long as the container, input is the engine's own, and no document uses the rest.
  void delete_font(litehtml::uint_ptr /*font*/) override {}
  void on_anchor_click(const char* /*url*/, const litehtml::element::ptr& /*link*/) override {}
  void set_cursor(const char* /*cursor*/) override {}
  void set_caption(const char* /*caption*/) override {}
  void set_base_url(const char* /*url*/) override {}
  void link(const litehtml::document::ptr& /*document*/,
            const litehtml::element::ptr& /*link*/) override {}
  void transform_text(litehtml::string& /*text*/, litehtml::text_transform /*how*/) override {}
  void get_language(litehtml::string& /*language*/, litehtml::string& /*culture*/) const override {}

 private:
  [[nodiscard]] const CSurface* FindImage(const std::string& url) const;

  Fetch m_fetch;
  SIZE m_viewport{};
  CCanvas* m_canvas = nullptr;  // During Draw.
  std::list<CFont> m_fonts;
  std::map<std::string, std::optional<CSurface>> m_images;
};

}  // namespace vo::standin::html
