#include "runtime/host/ToolbarElements.h"

#include "runtime/Failure.h"

namespace vo {

ComPtr<IToolbarElement> FindToolbarElement(IToolbarDocument* document, const wchar_t* id) noexcept {
  ComPtr<IToolbarElement> element;
  if (!document || FAILED(document->GetElement(id, element.Put()))) return nullptr;
  return element;
}

std::optional<RECT> ToolbarElementRect(IToolbarDocument* document, const wchar_t* id) noexcept {
  const ComPtr<IToolbarElement> element = FindToolbarElement(document, id);
  RECT rect{};
  if (!element || FAILED(TRACE_IF_FAILED(element->GetRect(&rect)))) return std::nullopt;
  return rect;
}

}  // namespace vo
