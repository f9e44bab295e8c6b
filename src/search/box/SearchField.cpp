#include "search/box/SearchField.h"

#include "runtime/Failure.h"
#include "support/Bstr.h"

namespace vo {
namespace {

// The element that shows the state, and its class while the box is in use.
struct StateLook {
  const wchar_t* elementId;
  const wchar_t* activeClass;
};

constexpr StateLook kHtmlLook{kSearchFieldId, L"1"};
constexpr StateLook kXulLook{L"voSearchBox", L"voSearchActive"};

}  // namespace

void CSearchField::Attach(ComPtr<IToolbarDocument> document, BrowserType browser) noexcept {
  m_document = std::move(document);
  m_browser = browser;
  Forget();
}

IToolbarElement* CSearchField::Element() noexcept {
  if (!m_element) m_element = FindElement(kSearchFieldId);
  return m_element.Get();
}

HRESULT CSearchField::GetText(std::wstring& text) {
  RETURN_HR_IF(E_FAIL, !Element());
  Bstr value;
  RETURN_IF_FAILED(m_element->GetValue(value.Put()));
  text = value.View();
  return S_OK;
}

HRESULT CSearchField::SetText(const std::wstring& text) noexcept {
  RETURN_HR_IF(E_FAIL, !Element());
  return WriteFieldText(*m_element, text);
}

HRESULT CSearchField::SetBoxState(SearchBoxState state) noexcept {
  const bool isHtml = m_browser == kBrowserTypeIE || m_browser == kBrowserTypeChrome;
  const StateLook& look = isHtml ? kHtmlLook : kXulLook;
  const ComPtr<IToolbarElement> element = FindElement(look.elementId);
  RETURN_HR_IF(E_FAIL, !element);
  RETURN_IF_FAILED(
      element->SetAttribute(L"class", state == SearchBoxState::kBoxEmpty ? L"" : look.activeClass));
  RETURN_HR(element->Refresh());
}

void CSearchField::Restore(const std::wstring& text, const std::wstring& tooltip) noexcept {
  Forget();
  if (Element() && m_browser != kBrowserTypeChrome) {
    TRACE_IF_FAILED(m_element->SetValue(text.c_str()));
    TRACE_IF_FAILED(m_element->SetAttribute(L"title", tooltip.c_str()));
  }
  if (const ComPtr<IToolbarElement> button = FindElement(kSearchButtonId)) {
    TRACE_IF_FAILED(button->SetAttribute(L"title", tooltip.c_str()));
  }
}

ComPtr<IToolbarElement> CSearchField::FindElement(const wchar_t* id) const noexcept {
  ComPtr<IToolbarElement> element;
  if (m_document) TRACE_IF_FAILED(m_document->GetElement(id, element.Put()));
  return element;
}

HRESULT WriteFieldText(IToolbarElement& field, const std::wstring& text) noexcept {
  RETURN_IF_FAILED(field.SetValue(text.c_str()));
  RETURN_HR(field.Refresh());
}

}  // namespace vo
