#include "runtime/text/Utf8Buffer.h"

#include "support/Encoding.h"
#include "support/Text.h"

namespace vo {

void CUtf8Buffer::AppendWide(ZString text) {
  const std::wstring_view units = ViewOf(text.Get());
  for (size_t i = 0; i < units.size(); ++i) {
    if (!IsHighSurrogate(units[i])) {
      AppendUtf8(m_bytes, units[i]);
    } else if (i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      AppendUtf8(m_bytes, CombineSurrogates(units[i], units[i + 1]));
      ++i;
    }
  }
}

}  // namespace vo
