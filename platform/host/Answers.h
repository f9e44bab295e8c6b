// How the host's operations come by their result.
#pragma once

#include <windows.h>

#include <new>
#include <type_traits>

#include "platform/probe/Probe.h"
#include "support/Bstr.h"

namespace vo::standin {

// For an operation that allocates: a test that makes allocations fail hits the host's as well.
template <class Body>
HRESULT Attempt(const Body& body) noexcept try {
  if constexpr (std::is_void_v<decltype(body())>) {
    body();
    return S_OK;
  } else {
    return body();
  }
} catch (const std::bad_alloc&) {
  return E_OUTOFMEMORY;
}

// The whole of a getter.
template <class Value>
HRESULT Answer(const char* operation, const std::type_identity_t<Value>& value,
               Value* out) noexcept {
  STANDIN_CALL(operation);
  *out = value;
  return S_OK;
}

// The same for a text; an empty one is given as null.
inline HRESULT AnswerText(const char* operation, std::wstring_view text, BSTR* out) noexcept {
  STANDIN_CALL(operation);
  *out = nullptr;
  return text.empty() ? S_OK : CopyToBstr(text, out);
}

}  // namespace vo::standin
