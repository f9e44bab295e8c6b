#pragma once

#include <optional>
#include <span>

#include "htmlui/popup/PopupResources.h"
#include "htmlui/popup/PopupWindowHTMLDoc.h"

namespace vo {

// What a pop-up window shows: its document, the view of it, and the modules that it is loaded from.
class CPopupContent {
 public:
  explicit CPopupContent(IPopupWindow& window) noexcept : m_window{window} {}

  // E_FAIL when the address cannot be kept; a document that cannot be made throws.
  [[nodiscard]] HRESULT SetSource(HMODULE module, const wchar_t* url,
                                  std::span<const HMODULE> extraModules);
  void SetClient(IPopupClient& client);
  [[nodiscard]] bool HasSource() const noexcept { return m_document && m_resources.HasContent(); }

  [[nodiscard]] HRESULT CreateView(HWND parent) noexcept;
  [[nodiscard]] bool HasView() const noexcept { return static_cast<bool>(m_view); }
  [[nodiscard]] bool HasViewWindow() const noexcept;

  // Needs the view. The client hears of the document from inside this call.
  [[nodiscard]] HRESULT Load();
  [[nodiscard]] HRESULT GetDocument(IOrvHTMLDocument** document) const noexcept;
  [[nodiscard]] CElement Root() const noexcept;
  [[nodiscard]] std::optional<SIZE> PreferredSize() const noexcept;
  void Resize(SIZE size, UINT extraFlags = 0) const noexcept;

  // Lets go of everything, the client included.
  void Clear() noexcept;

 private:
  CPopupWindowHTMLDoc& EnsureDocument();

  IPopupWindow& m_window;
  CPopupResources m_resources;
  ComPtr<CPopupWindowHTMLDoc> m_document;
  ComPtr<IOrvHTMLView> m_view;
};

}  // namespace vo
