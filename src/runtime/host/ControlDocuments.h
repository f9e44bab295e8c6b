#pragma once

#include "sdk/host/Toolbar.h"

namespace vo {

// The documents of a toolbar control. Only Internet Explorer has a second one of its own.
struct ControlDocuments {
  const wchar_t* ie;
  const wchar_t* ieSecond;
  const wchar_t* firefox;
  const wchar_t* chrome;
};

// The answer to IUICtrl::GetDocuments: the localized module, the library itself, and the names for
// the browser, which are empty for one that is unknown.
HRESULT GiveControlDocuments(const ControlDocuments& names, ToolbarBrowserKind kind,
                             HMODULE* resourceModule, HMODULE* ownModule, BSTR* document,
                             BSTR* secondDocument) noexcept;

}  // namespace vo
