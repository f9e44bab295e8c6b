#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/text/Utf8Buffer.h"
#include "sdk/html/Document.h"
#include "support/ComPtr.h"

namespace vo {

// An element of a document, or the lack of one, so that a lookup and a change make one line:
//
//   FindElement("Title").SetText(title);
//
// A change to an element that the document lacks does nothing and answers S_FALSE. Where the lookup
// itself failed, as it does without a document, the change answers that failure. Failures are
// traced here, so a caller that can go on regardless may ignore them.
class CElement {
 public:
  CElement() noexcept = default;
  CElement(orvhtml::IElement* element) noexcept : m_element{element} {}

  [[nodiscard]] static CElement Find(IOrvHTMLDocument* document, const char* idOrSelector) noexcept;
  // Among this element's descendants.
  [[nodiscard]] CElement Find(const char* idOrSelector) const noexcept;

  explicit operator bool() const noexcept { return static_cast<bool>(m_element); }
  [[nodiscard]] orvhtml::IElement* Get() const noexcept { return m_element.Get(); }
  // S_OK with an element; without one, what every change answers.
  [[nodiscard]] HRESULT LookupResult() const noexcept { return m_element ? S_OK : m_absence; }

  HRESULT SetText(std::wstring_view text) const noexcept;
  // The same text, already in UTF-8.
  HRESULT SetText(const CUtf8Buffer& text) const noexcept;
  // Text from outside has to pass through EscapeHtml first.
  HRESULT SetHtml(const CUtf8Buffer& markup) const noexcept;

  // Empty when the element or the attribute is missing.
  [[nodiscard]] std::wstring Attribute(const char* name) const;
  HRESULT SetAttribute(const char* name, const wchar_t* value) const noexcept;
  HRESULT SetAttribute(const char* name, const std::wstring& value) const noexcept;
  // Writes "1" or "0".
  HRESULT SetFlag(const char* name, bool value) const noexcept;
  HRESULT RemoveAttribute(const char* name) const noexcept;

  // Hiding replaces the element's "style" attribute, and showing removes it.
  HRESULT SetVisible(bool visible) const noexcept;

  [[nodiscard]] bool IsChecked() const noexcept;
  HRESULT SetChecked(bool checked) const noexcept;

  // As by the keyboard, so that the focus ring shows.
  HRESULT Focus() const noexcept;
  HRESULT SetState(UINT set, UINT clear) const noexcept;

  // In the client coordinates of the view.
  [[nodiscard]] std::optional<RECT> Rect() const noexcept;

 private:
  template <class Scope>
  [[nodiscard]] static CElement FindIn(Scope* scope, HRESULT withoutScope,
                                       const char* idOrSelector) noexcept;

  ComPtr<orvhtml::IElement> m_element;
  HRESULT m_absence = S_FALSE;
};

}  // namespace vo
