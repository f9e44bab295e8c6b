#pragma once

#include "sdk/host/BrowserType.h"
#include "sdk/host/PageDocument.h"
#include "support/ComPtr.h"

namespace vo {

// Writes into a page by element id: through the page's proxy in Chrome, else into the element.
//
// A write that fails is only traced. False says that the page has no such element, which a proxy
// cannot tell.
class CPageWriter {
 public:
  CPageWriter(IBrowserDocument& document, BrowserType browser, WindowId windowId) noexcept;

  [[nodiscard]] bool HasProxy() const noexcept { return static_cast<bool>(m_proxy); }
  [[nodiscard]] bool MayHave(const wchar_t* id) const noexcept { return m_proxy || Find(id); }

  bool SetAttribute(const wchar_t* id, const wchar_t* name, const wchar_t* value) const noexcept;
  // The same for a caller whose next step depends on the write: its result, kErrorNotFound when
  // the page has no such element.
  HRESULT WriteAttribute(const wchar_t* id, const wchar_t* name,
                         const wchar_t* value) const noexcept;
  bool SetText(const wchar_t* id, const wchar_t* text) const noexcept;
  bool SetBodyAttribute(const wchar_t* name, const wchar_t* value) const noexcept;

  // Only through a proxy.
  bool SetBodyHtml(const wchar_t* html) const noexcept;

 private:
  [[nodiscard]] ComPtr<IBrowserElement> Find(const wchar_t* id) const noexcept;

  IBrowserDocument& m_document;
  const ComPtr<IChromePageProxy> m_proxy;
  const WindowId m_windowId;
};

}  // namespace vo
