#pragma once

#include <source_location>
#include <type_traits>

#include "runtime/Failure.h"

namespace vo {

// The whole of a getter that hands out a plain value.
template <class Value>
HRESULT GiveValue(const std::type_identity_t<Value>& value, Value* out,
                  std::source_location where = std::source_location::current()) noexcept {
  if (!out) return TraceIfFailed(E_POINTER, where);
  *out = value;
  return S_OK;
}

}  // namespace vo
