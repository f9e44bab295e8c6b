#pragma once

#include <windows.h>

#include <system_error>

namespace vo::standin {

inline void Check(DWORD error, const char* step) {
  if (error != ERROR_SUCCESS) {
    throw std::system_error{static_cast<int>(error), std::system_category(), step};
  }
}

}  // namespace vo::standin
