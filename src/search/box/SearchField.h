#pragma once

#include <string>

#include "sdk/host/BrowserType.h"
#include "sdk/host/Toolbar.h"
#include "support/ComPtr.h"

namespace vo {

inline constexpr wchar_t kSearchFieldId[] = L"voSBTextField";
inline constexpr wchar_t kSearchButtonId[] = L"voSearch";

enum class SearchBoxState { kBoxEmpty = 1, kBoxHasText = 2, kBoxFocused = 3 };

// The search box's elements in the toolbar document. The host may load that document anew at any
// time, so the text field is looked up when it is needed, and again after Forget.
class CSearchField {
 public:
  void Attach(ComPtr<IToolbarDocument> document, BrowserType browser) noexcept;
  void Forget() noexcept { m_element.Reset(); }

  // Null while the document has none.
  [[nodiscard]] IToolbarElement* Element() noexcept;

  HRESULT GetText(std::wstring& text);
  HRESULT SetText(const std::wstring& text) noexcept;
  HRESULT SetBoxState(SearchBoxState state) noexcept;

  // Gives a document that has just been loaded its text and its tooltips.
  void Restore(const std::wstring& text, const std::wstring& tooltip) noexcept;

 private:
  [[nodiscard]] ComPtr<IToolbarElement> FindElement(const wchar_t* id) const noexcept;

  ComPtr<IToolbarDocument> m_document;
  BrowserType m_browser = kBrowserTypeUnknown;
  ComPtr<IToolbarElement> m_element;
};

HRESULT WriteFieldText(IToolbarElement& field, const std::wstring& text) noexcept;

}  // namespace vo
