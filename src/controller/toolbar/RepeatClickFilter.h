#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/Text.h"

namespace vo {

// Makes a double click count once.
class CRepeatClickFilter {
 public:
  // Whether to act on the click. After one that is refused, the next is judged afresh.
  [[nodiscard]] bool Accept(std::wstring_view elementId, uint64_t nowMs) {
    if (m_lastId && EqualsNoCase(elementId, *m_lastId) && nowMs - m_lastMs < kRepeatMs) {
      Forget();
      return false;
    }
    m_lastId = elementId;
    m_lastMs = nowMs;
    return true;
  }

  void Forget() noexcept { m_lastId.reset(); }

 private:
  static constexpr uint64_t kRepeatMs = 500;

  std::optional<std::wstring> m_lastId;
  uint64_t m_lastMs = 0;
};

}  // namespace vo
