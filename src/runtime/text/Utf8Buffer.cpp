#include "runtime/text/Utf8Buffer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "support/Encoding.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr size_t kSmallestCapacity = 256;

}  // namespace

CUtf8Buffer::CUtf8Buffer(ZString text) {
  if (!text.Get()) return;
  m_capacity = std::max(2 * ViewOf(text.Get()).size(), kSmallestCapacity);
  m_data = std::make_unique_for_overwrite<char[]>(m_capacity);
  AppendWide(text);
}

char* CUtf8Buffer::Grow(size_t count) {
  if (count > std::numeric_limits<size_t>::max() - m_size) {
    throw std::overflow_error{"newsize < m_size: overflow"};
  }
  const size_t needed = m_size + count;
  if (needed > m_capacity) {
    const size_t doubled =
        m_capacity > std::numeric_limits<size_t>::max() / 2 ? needed : 2 * m_capacity;
    const size_t capacity = std::max(doubled, needed);
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(m_data.get(), m_size, data.get());
    m_data = std::move(data);
    m_capacity = capacity;
  }
  return m_data.get() + m_size;
}

void CUtf8Buffer::AppendWide(ZString text) {
  const std::wstring_view units = ViewOf(text.Get());
  for (size_t at = 0; at < units.size();) {
    char bytes[4];
    const size_t count = EncodeUtf8(ReadCodePoint(units, at), bytes);
    for (size_t i = 0; i < count; ++i) {
      *Grow(1) = bytes[i];
      RaiseSize(1);
    }
  }
}

}  // namespace vo
