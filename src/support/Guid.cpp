#include "support/Guid.h"

#include <objbase.h>

namespace vo {

std::wstring GuidToString(const GUID& id) {
  wchar_t text[39]{};
  StringFromGUID2(id, text, ARRAYSIZE(text));
  return text;
}

}  // namespace vo
