// What a toolbar control names for one kind of browser, as the host asks for it.
#pragma once

#include <string>

#include "sdk/host/Toolbar.h"
#include "support/Bstr.h"

namespace vo {

struct ControlDocuments {
  HRESULT result = E_FAIL;
  HMODULE resources = nullptr;
  HMODULE own = nullptr;
  std::wstring name;
  std::wstring second;
};

inline ControlDocuments DocumentsOf(IUICtrl& control, uint32_t kind) {
  ControlDocuments documents;
  Bstr name;
  Bstr second;
  documents.result = control.GetDocuments(ToolbarBrowserKind{kind}, &documents.resources,
                                          &documents.own, name.Put(), second.Put());
  documents.name = name.View();
  documents.second = second.View();
  return documents;
}

}  // namespace vo
