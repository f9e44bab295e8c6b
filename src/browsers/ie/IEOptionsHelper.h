#pragma once

#include <windows.h>

#include <cstdint>

namespace vo {

// Questions about the installed Internet Explorer. Built on the stack; reads the version once.
class CIEOptionsHelper {
 public:
  // After a failure the numbers are as much as could be read, and else 0.
  HRESULT GetIEVersion(uint32_t& major, uint32_t& minor) noexcept;

  // True unless Internet Explorer has tabs and the user has chosen something else for a new one.
  [[nodiscard]] bool IsNewTabPageShowOn() noexcept;

 private:
  HRESULT ReadVersion();

  uint32_t m_major = 0;
  uint32_t m_minor = 0;
};

}  // namespace vo
