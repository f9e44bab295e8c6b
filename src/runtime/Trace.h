// Tracing through Windows event tracing. A message costs one check while nobody listens, and never
// throws.
#pragma once

#include <windows.h>

#include <cstdint>
#include <source_location>
#include <type_traits>

#include "support/Format.h"

namespace vo {

enum class TraceLevel : uint8_t { kError = 2, kWarning = 3, kInfo = 4 };

void RegisterTraceProvider() noexcept;
void UnregisterTraceProvider() noexcept;

[[nodiscard]] bool IsTraceEnabled(TraceLevel level) noexcept;
void WriteTrace(TraceLevel level, const std::source_location& where, fmt::wstring_view pattern,
                fmt::wformat_args arguments) noexcept;

// A checked format that also notes where it was written.
template <class... Arguments>
struct TracePattern {
  consteval TracePattern(const wchar_t* text,
                         std::source_location location = std::source_location::current())
      : pattern{text}, where{location} {}

  fmt::wformat_string<const Arguments&...> pattern;
  std::source_location where;
};

// Texts in a trace: a null one reads "NULL", an empty one "<NULL>".
template <class T>
decltype(auto) Traceable(const T& value) noexcept {
  if constexpr (std::is_convertible_v<const T&, std::wstring_view>) {
    if constexpr (std::is_pointer_v<T>) {
      if (!value) return std::wstring_view{L"NULL"};
    }
    const std::wstring_view text = value;
    return text.empty() ? std::wstring_view{L"<NULL>"} : std::wstring_view{text};
  } else {
    return value;
  }
}

template <TraceLevel level>
struct Tracer {
  template <class... Arguments>
  void operator()(TracePattern<std::type_identity_t<Arguments>...> message,
                  const Arguments&... arguments) const noexcept {
    if (!IsTraceEnabled(level)) return;
    WriteTrace(level, message.where, message.pattern,
               fmt::make_wformat_args(Traceable(arguments)...));
  }
};

// TraceError(L"No window {} for {}", windowId, url);
inline constexpr Tracer<TraceLevel::kError> TraceError;
inline constexpr Tracer<TraceLevel::kWarning> TraceWarning;
inline constexpr Tracer<TraceLevel::kInfo> TraceInfo;

}  // namespace vo
