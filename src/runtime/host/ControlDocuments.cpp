#include "runtime/host/ControlDocuments.h"

#include <utility>

#include "runtime/Failure.h"
#include "runtime/resources/LocalizedResources.h"
#include "support/Bstr.h"
#include "support/Files.h"

namespace vo {
namespace {

std::pair<const wchar_t*, const wchar_t*> NamesFor(const ControlDocuments& names,
                                                   ToolbarBrowserKind kind) noexcept {
  switch (kind) {
    case kToolbarKindIE: return {names.ie, names.ieSecond};
    case kToolbarKindFirefox: return {names.firefox, names.firefox};
    case kToolbarKindChrome: return {names.chrome, names.chrome};
  }
  return {L"", L""};
}

}  // namespace

HRESULT GiveControlDocuments(const ControlDocuments& names, ToolbarBrowserKind kind,
                             HMODULE* resourceModule, HMODULE* ownModule, BSTR* document,
                             BSTR* secondDocument) noexcept {
  RETURN_HR_IF(E_POINTER, !resourceModule || !ownModule || !document || !secondDocument);
  *resourceModule = GetLocalizedResourceModule();
  *ownModule = ThisModule();
  return Guarded(E_OUTOFMEMORY, [&] {
    const auto [firstName, secondName] = NamesFor(names, kind);
    Bstr first{firstName};
    *secondDocument = Bstr{secondName}.Detach();
    *document = first.Detach();
    return S_OK;
  });
}

}  // namespace vo
