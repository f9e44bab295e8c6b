#include "runtime/resources/SafeStringLoader.h"

#include "runtime/Failure.h"
#include "support/Resources.h"

namespace vo {

bool SafeLoadString(std::wstring& text) noexcept {
  static constexpr UINT kSearchProviderNameString = 5517;
  return Guarded(false, [&] {
    text = LoadInstanceString(kSearchProviderNameString);
    if (text.empty()) TraceError(L"No module has string {}", kSearchProviderNameString);
    return !text.empty();
  });
}

}  // namespace vo
