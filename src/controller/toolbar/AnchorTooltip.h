#pragma once

#include "sdk/host/BrowserType.h"
#include "sdk/host/Toolbar.h"
#include "support/Bstr.h"
#include "support/ComPtr.h"

namespace vo {

// Keeps the status button's tooltip from covering the pane that hangs from it.
class CAnchorTooltip {
 public:
  void Hide(IToolbarDocument* document, IToolbarElement* anchor, BrowserType browser) noexcept;

  // A tooltip that a new rating has written meanwhile is left alone.
  void Restore() noexcept;

 private:
  // Held from Hide to Restore. The button is looked up anew, since the document may be reloaded.
  ComPtr<IToolbarDocument> m_document;
  Bstr m_saved;
};

}  // namespace vo
