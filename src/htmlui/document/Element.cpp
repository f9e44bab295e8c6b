#include "htmlui/document/Element.h"

#include "runtime/Failure.h"
#include "support/Text.h"

namespace vo {

template <class Scope>
CElement CElement::FindIn(Scope* scope, HRESULT withoutScope, const char* idOrSelector) noexcept {
  CElement found;
  const HRESULT lookup =
      scope ? scope->FindFirstElement(idOrSelector, found.m_element.Put()) : withoutScope;
  if (FAILED(TRACE_IF_FAILED(lookup))) found.m_absence = lookup;
  return found;
}

CElement CElement::Find(IOrvHTMLDocument* document, const char* idOrSelector) noexcept {
  return FindIn(document, E_FAIL, idOrSelector);
}

CElement CElement::Find(const char* idOrSelector) const noexcept {
  return FindIn(Get(), m_absence, idOrSelector);
}

HRESULT CElement::SetText(std::wstring_view text) const noexcept {
  if (!m_element) return m_absence;
  RETURN_HR(m_element->SetText(text.empty() ? L"" : text.data(), text.size()));
}

HRESULT CElement::SetText(const CUtf8Buffer& text) const noexcept {
  if (!m_element) return m_absence;
  RETURN_HR(m_element->SetTextUtf8(text.Size() != 0 ? text.Data() : "", text.Size()));
}

HRESULT CElement::SetHtml(const CUtf8Buffer& markup) const noexcept {
  if (!m_element) return m_absence;
  RETURN_HR(m_element->SetHtmlUtf8(markup.Size() != 0 ? markup.Data() : "", markup.Size()));
}

std::wstring CElement::Attribute(const char* name) const {
  ComPtr<IOrvHTMLString> value;
  if (m_element) TRACE_IF_FAILED(m_element->GetAttribute(name, value.Put()));
  return std::wstring{ViewOf(value ? value->GetText() : nullptr)};
}

HRESULT CElement::SetAttribute(const char* name, const wchar_t* value) const noexcept {
  if (!m_element) return m_absence;
  RETURN_HR(m_element->SetAttribute(name, value ? value : L""));
}

HRESULT CElement::SetAttribute(const char* name, const std::wstring& value) const noexcept {
  return SetAttribute(name, value.c_str());
}

HRESULT CElement::SetFlag(const char* name, bool value) const noexcept {
  return SetAttribute(name, value ? L"1" : L"0");
}

HRESULT CElement::RemoveAttribute(const char* name) const noexcept {
  if (!m_element) return m_absence;
  RETURN_HR(m_element->RemoveAttribute(name));
}

HRESULT CElement::SetVisible(bool visible) const noexcept {
  return visible ? RemoveAttribute("style") : SetAttribute("style", L"display: none");
}

bool CElement::IsChecked() const noexcept {
  UINT state = 0;
  return m_element && SUCCEEDED(TRACE_IF_FAILED(m_element->GetState(&state))) &&
         (state & orvhtml::kStateChecked) != 0;
}

HRESULT CElement::SetChecked(bool checked) const noexcept {
  return checked ? SetState(orvhtml::kStateChecked, 0) : SetState(0, orvhtml::kStateChecked);
}

HRESULT CElement::Focus() const noexcept {
  return SetState(orvhtml::kStateFocus | orvhtml::kStateTabFocus, 0);
}

HRESULT CElement::SetState(UINT set, UINT clear) const noexcept {
  if (!m_element) return m_absence;
  RETURN_HR(m_element->SetState(set, clear, /*update=*/true));
}

std::optional<RECT> CElement::Rect() const noexcept {
  RECT rect{};
  if (!m_element || FAILED(m_element->GetRect(&rect, orvhtml::ElementBox::kBorderInView))) {
    return std::nullopt;
  }
  return rect;
}

}  // namespace vo
