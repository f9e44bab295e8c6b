#include "platform/html/engine/page/Field.h"

#include <litehtml/render_item.h>

#include "platform/html/engine/page/Conversions.h"
#include "support/Encoding.h"

namespace vo::standin::html {
namespace {

constexpr Colour kSelectionColour{RGB(203, 219, 252)};
constexpr Colour kPlaceholderColour{RGB(110, 121, 138)};
constexpr int kCaretWidth = 1;

}  // namespace

void CField::SetFocused(bool focused) {
  m_focused = focused;
  m_selected = false;
}

void CField::SelectAll() {
  m_caret = m_text.size();
  m_selected = !m_text.empty();
}

bool CField::Insert(wchar_t character) {
  return character >= L' ' && Replace(m_caret, m_caret, {&character, 1});
}

bool CField::PressKey(UINT key) {
  switch (key) {
    case VK_BACK: return Replace(BeforeCaret(), m_caret, {});
    case VK_DELETE: return Replace(m_caret, AfterCaret(), {});
    case VK_LEFT: MoveCaret(m_selected ? 0 : BeforeCaret()); break;
    case VK_RIGHT: MoveCaret(AfterCaret()); break;
    case VK_HOME: MoveCaret(0); break;
    case VK_END: MoveCaret(m_text.size()); break;
    default: break;
  }
  return false;
}

size_t CField::BeforeCaret() const {
  if (m_caret == 0) return 0;
  return m_caret - (m_caret > 1 && IsLowSurrogate(m_text[m_caret - 1]) ? 2 : 1);
}

size_t CField::AfterCaret() const {
  return std::min(m_caret + (IsHighSurrogate(m_text[m_caret]) ? 2 : 1), m_text.size());
}

void CField::MoveCaret(size_t position) {
  m_caret = position;
  m_selected = false;
}

bool CField::Replace(size_t begin, size_t end, std::wstring_view text) {
  if (m_selected) {
    begin = 0;
    end = m_text.size();
  }
  m_text.replace(begin, end - begin, text);
  MoveCaret(begin + text.size());
  html_tag::set_attr("value", ToUtf8(m_text).c_str());
  return begin != end || !text.empty();
}

void CField::set_attr(const char* name, const char* value) {
  html_tag::set_attr(name, value);
  if (std::wstring text = FromUtf8(get_attr("value", "")); text != m_text) {
    m_text = std::move(text);
    MoveCaret(m_text.size());
  }
}

void CField::draw(litehtml::uint_ptr canvas, int x, int y, const litehtml::position* clip,
                  const std::shared_ptr<litehtml::render_item>& item) {
  html_tag::draw(canvas, x, y, clip, item);

  RECT box = ToRect(item->pos());
  OffsetRect(&box, x, y);
  const CFont& font = ToFont(css().get_font());
  const Colour ink = ToColour(css().get_color());
  const int caretOffset = m_focused ? font.WidthOf({m_text.data(), m_caret}) : 0;
  const LONG left = std::min(box.left, box.right - kCaretWidth - caretOffset);
  const LONG top = (box.top + box.bottom - font.Height()) / 2;
  const LONG bottom = top + font.Height();

  CCanvas& target = ToCanvas(canvas);
  target.PushClip(box);
  if (m_selected) {
    target.Fill({.rect = {left, top, left + font.WidthOf(m_text), bottom}}, kSelectionColour);
  }
  if (m_text.empty()) {
    target.DrawString(FromUtf8(get_attr("placeholder", "")), font, kPlaceholderColour, {left, top});
  } else {
    target.DrawString(m_text, font, ink, {left, top});
  }
  if (m_focused && !m_selected) {
    target.Fill({.rect = {left + caretOffset, top, left + caretOffset + kCaretWidth, bottom}}, ink);
  }
  target.PopClip();
}

}  // namespace vo::standin::html
