#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "support/ZString.h"

namespace vo {

// The UTF-8 form of a text, for the elements of a document, in a buffer that grows as it is
// written. It holds no terminator: a caller that needs one grows it by a byte and writes it.
class CUtf8Buffer {
 public:
  // Room for twice the text's units, and for 256 bytes at least. A null text allocates nothing.
  explicit CUtf8Buffer(ZString text);
  CUtf8Buffer(const CUtf8Buffer&) = delete;
  CUtf8Buffer& operator=(const CUtf8Buffer&) = delete;

  // Makes room for `count` more bytes and answers where they go. The size stays as it is until the
  // caller, having written them, raises it. Throws when the size would overflow.
  [[nodiscard]] char* Grow(size_t count);
  void RaiseSize(size_t count) noexcept { m_size += count; }

  void AppendWide(ZString text);

  // Null while nothing was ever allocated.
  [[nodiscard]] const char* Data() const noexcept { return m_data.get(); }
  [[nodiscard]] size_t Size() const noexcept { return m_size; }
  [[nodiscard]] size_t Capacity() const noexcept { return m_capacity; }
  [[nodiscard]] std::string_view View() const noexcept { return {m_data.get(), m_size}; }

 private:
  std::unique_ptr<char[]> m_data;
  size_t m_capacity = 0;
  size_t m_size = 0;
};

}  // namespace vo
