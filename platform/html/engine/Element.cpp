/*
 * Gives handlers and tests access to one node of a page. Reads and changes go through WithPage,
 * which checks the arguments, fetches the page from the document and turns failure into an
 * HRESULT. Focus belongs to the document's input and not to the node, so the state methods combine
 * the two. The variants for values and integers end in SetAttribute.
 */
#include "platform/html/engine/Element.h"

#include "support/Encoding.h"

namespace vo::standin::html {

template <class Action>
HRESULT CElement::WithPage(bool argumentsAreSound, Action action) {
  if (!argumentsAreSound) return E_INVALIDARG;
  // Asked for on each call, because an element that somebody kept can outlive the page. It then
  // answers E_UNEXPECTED.
  CPage* page = m_document->Page();
  if (!page) return E_UNEXPECTED;
  action(*page);
  return S_OK;
}

HRESULT CElement::GetAttribute(const char* name, IOrvHTMLString** value) noexcept {
  // Cleared ahead of the checks, so that a failed call leaves null behind as well.
  if (value) *value = nullptr;
  STANDIN_CALL("ORVHTML.GetAttribute");
  const HRESULT result = WithPage(name && value, [&](CPage&) {
    std::string lowerCaseName = name;
    litehtml::lcase(lowerCaseName);
    if (const char* text = m_node->get_attr(lowerCaseName.c_str())) {
      MakeObject<CText>(FromUtf8(text)).CopyTo(value);
    }
  });
  // With a null value the result is already a failure, so the pointer is not followed.
  return SUCCEEDED(result) && !*value ? S_FALSE : result;
}

HRESULT CElement::GetRect(RECT* rect, orvhtml::ElementBox box) noexcept {
  STANDIN_CALL("ORVHTML.GetRect");
  return WithPage(rect && box == orvhtml::ElementBox::kBorderInView, [&](CPage& page) {
    *rect = {};
    // UnionRect ignores empty rectangles, so the first box is taken as it is. A link that wraps,
    // with boxes (100, 0, 200, 20) and (0, 20, 50, 40), gives (0, 0, 200, 40). Without boxes the
    // rectangle stays empty, which CLiveDocument takes as not shown.
    for (const RECT& part : page.BoxesOf(m_node)) UnionRect(rect, rect, &part);
  });
}

HRESULT CElement::GetState(UINT* state) noexcept {
  STANDIN_CALL("ORVHTML.GetState");
  return WithPage(state != nullptr, [&](CPage&) {
    *state = m_document->Input().FocusStateOf(m_node);
    // The presence of the attribute decides, whatever its value.
    if (HasAttribute(m_node, "checked")) *state |= orvhtml::kStateChecked;
  });
}

HRESULT CElement::RemoveAttribute(const char* name) noexcept {
  STANDIN_CALL("ORVHTML.RemoveAttribute");
  return WithPage(name != nullptr, [&](CPage& page) { page.RemoveAttribute(m_node, name); });
}

HRESULT CElement::SetAttribute(const char* name, const wchar_t* value) noexcept {
  STANDIN_CALL("ORVHTML.SetAttribute");
  return WithPage(name && value,
                  [&](CPage& page) { page.SetAttribute(m_node, name, ToUtf8(value)); });
}

HRESULT CElement::SetAttributeValue(const char* name, const wchar_t* value) noexcept {
  return SetAttribute(name, value);
}

HRESULT CElement::SetAttributeInt(const char* name, int value) noexcept {
  return SetAttribute(name, std::to_wstring(value).c_str());
}

HRESULT CElement::SetTextUtf8(const char* text, size_t length) noexcept {
  STANDIN_CALL("ORVHTML.SetTextUtf8");
  return WithPage(text || length == 0, [&](CPage& page) {
    page.SetText(m_node, std::string{std::string_view{text, length}});
  });
}

// Counted apart from SetTextUtf8, so that a test can tell which of the two a text took.
HRESULT CElement::SetText(const wchar_t* text, size_t length) noexcept {
  STANDIN_CALL("ORVHTML.SetText");
  return WithPage(text || length == 0,
                  [&](CPage& page) { page.SetText(m_node, ToUtf8({text ? text : L"", length})); });
}

HRESULT CElement::SetState(UINT set, UINT clear, bool /*update*/) noexcept {
  STANDIN_CALL("ORVHTML.SetState");
  return WithPage(true, [&](CPage& page) {
    // When a bit is in both masks, set wins over clear.
    if ((set | clear) & orvhtml::kStateChecked) {
      page.SetChecked(m_node, (set & orvhtml::kStateChecked) != 0);
    }
    CInput& input = m_document->Input();
    if (set & orvhtml::kStateFocus) {
      // Nonzero only if this very node has the focus, so clearing the state of one element does
      // not take the focus from another.
      input.Focus(m_node, (set & orvhtml::kStateTabFocus) != 0);
    } else if (clear & input.FocusStateOf(m_node) & orvhtml::kStateFocus) {
      input.Focus(nullptr, false);
    }
  });
}

HRESULT CElement::SetHtmlUtf8(const char* markup, size_t length) noexcept {
  STANDIN_CALL("ORVHTML.SetHtml");
  return WithPage(markup || length == 0,
                  [&](CPage& page) { page.SetMarkup(m_node, {markup ? markup : "", length}); });
}

HRESULT CElement::FindFirstElement(const char* idOrSelector, IElement** element) noexcept {
  if (element) *element = nullptr;
  STANDIN_CALL("ORVHTML.FindFirstElement");
  return WithPage(idOrSelector && element, [&](CPage& page) {
    // Finding nothing is no failure: an empty node becomes a null element, and the result is S_OK.
    m_document->ElementOf(page.Find(m_node, idOrSelector)).CopyTo(element);
  });
}

HRESULT CElement::GetShownText(IOrvHTMLString** text) noexcept {
  return WithPage(text != nullptr, [&](CPage& page) {
    MakeObject<CText>(FromUtf8(page.TextOf(m_node))).CopyTo(text);
  });
}

HRESULT CElement::GetClickPoint(POINT* point) noexcept {
  std::vector<RECT> boxes;
  const HRESULT result =
      WithPage(point != nullptr, [&](CPage& page) { boxes = page.BoxesOf(m_node); });
  if (FAILED(result)) return result;
  if (boxes.empty()) return S_FALSE;
  // The middle of the first box is sure to lie on the link. For the wrapped link in GetRect that
  // is (150, 10), whereas the middle of the whole rectangle, (100, 20), is in neither box.
  const RECT& first = boxes.front();
  *point = {(first.left + first.right) / 2, (first.top + first.bottom) / 2};
  return S_OK;
}

}  // namespace vo::standin::html
