#pragma once

#include <windows.h>

namespace vo {

// A failure that has to travel as an exception: out of a constructor, say.
class CAtlException {
 public:
  explicit CAtlException(HRESULT result) noexcept : m_result{result} {}
  [[nodiscard]] HRESULT Result() const noexcept { return m_result; }

 private:
  HRESULT m_result;
};

// Never a success, even when the call that failed left no error behind.
[[nodiscard]] inline HRESULT LastErrorAsHResult() noexcept {
  const DWORD error = GetLastError();
  return error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
}

}  // namespace vo
