#pragma once

#include <windows.h>

#include <string>

#include <litehtml.h>

namespace vo::standin::html {

// A one-line text field. Its text is its attribute "value"; the selection is all or nothing.
class CField final : public litehtml::html_tag {
 public:
  using html_tag::html_tag;

  void SetFocused(bool focused);
  void SelectAll();

  // Both answer whether the text has changed.
  bool Insert(wchar_t character);
  bool PressKey(UINT key);

  void set_attr(const char* name, const char* value) override;
  void draw(litehtml::uint_ptr canvas, int x, int y, const litehtml::position* clip,
            const std::shared_ptr<litehtml::render_item>& item) override;

 private:
  [[nodiscard]] size_t BeforeCaret() const;
  [[nodiscard]] size_t AfterCaret() const;
  void MoveCaret(size_t position);
  // Replaces the selection, or else the range.
  bool Replace(size_t begin, size_t end, std::wstring_view text);

  std::wstring m_text;
  size_t m_caret = 0;
  bool m_selected = false;
  bool m_focused = false;
};

}  // namespace vo::standin::html
