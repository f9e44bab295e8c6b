#pragma once

#include <string>
#include <vector>

#include "platform/common/ImportPatch.h"

namespace vo::standin {

// Stands in for an event-tracing session on one module, which Wine does not offer.
class CTraceListener {
 public:
  explicit CTraceListener(HMODULE module) noexcept;

  // The latest messages since it began to listen, oldest first.
  [[nodiscard]] std::vector<std::wstring> Messages() const;
  // Of those, the errors.
  [[nodiscard]] std::vector<std::wstring> Errors() const;

 private:
  CImportPatch m_enabled;
  CImportPatch m_write;
  // The ring outlives each listener, and would show a test what an earlier one traced.
  const size_t m_first;
};

}  // namespace vo::standin
