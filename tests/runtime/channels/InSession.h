#pragma once

#include <windows.h>

#include <optional>

#include "platform/common/ImportPatch.h"

namespace vo {

// While it lives, the test runs in that Windows session; without one, in none that can be read.
class CInSession {
 public:
  explicit CInSession(std::optional<DWORD> session) noexcept { s_session = session; }

 private:
  static BOOL WINAPI GiveSession(DWORD, DWORD* session) {
    *session = s_session.value_or(0xDEAD);
    return s_session.has_value();
  }

  static inline std::optional<DWORD> s_session;
  standin::CImportPatch m_patch{GetModuleHandleW(nullptr), "ProcessIdToSessionId", GiveSession};
};

}  // namespace vo
