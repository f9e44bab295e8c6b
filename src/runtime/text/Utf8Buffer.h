#pragma once

#include <string>
#include <string_view>

#include "support/ZString.h"

namespace vo {

// The UTF-8 form of a text, for the elements of a document. The first half of a surrogate pair is
// dropped when it stands alone. A null text is an empty one.
class CUtf8Buffer {
 public:
  CUtf8Buffer() noexcept = default;
  explicit CUtf8Buffer(ZString text) { AppendWide(text); }

  void AppendWide(ZString text);

  // Never null, and ends in a terminator that the size does not count.
  [[nodiscard]] const char* Data() const noexcept { return m_bytes.c_str(); }
  [[nodiscard]] size_t Size() const noexcept { return m_bytes.size(); }
  [[nodiscard]] std::string_view View() const noexcept { return m_bytes; }

 private:
  std::string m_bytes;
};

}  // namespace vo
