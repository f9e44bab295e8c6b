#pragma once

#include <windows.h>

#include <objbase.h>

namespace vo::standin {

// Makes the thread a single-threaded apartment, as a browser's user-interface thread is.
class CApartment {
 public:
  CApartment() noexcept : m_result{CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)} {}
  ~CApartment() {
    if (SUCCEEDED(m_result)) CoUninitialize();
  }
  CApartment(const CApartment&) = delete;
  CApartment& operator=(const CApartment&) = delete;

 private:
  HRESULT m_result;
};

}  // namespace vo::standin
