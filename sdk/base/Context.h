// The base library's contexts, in which a caller does work that the library must know about.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qk {

extern "C" void QkEnterContext(uint32_t context) noexcept;
extern "C" void QkLeaveContext(uint32_t context) noexcept;

// Holds one of the base library's contexts for a scope. What a context changes is the library's
// own affair.
class [[nodiscard]] CScopedContext {
 public:
  explicit CScopedContext(uint32_t context) noexcept : m_context{context} {
    QkEnterContext(m_context);
  }
  ~CScopedContext() { QkLeaveContext(m_context); }
  CScopedContext(const CScopedContext&) = delete;
  CScopedContext& operator=(const CScopedContext&) = delete;

 private:
  const uint32_t m_context;
};

}  // namespace qk
