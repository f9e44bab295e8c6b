// A fuzzer defines Try. Besides what the sanitizers find, it states what has to hold for any text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <source_location>
#include <string_view>
#include <tuple>
#include <vector>

#include "support/Encoding.h"

namespace vo {

void Try(std::wstring_view text);

inline void Require(bool condition, std::source_location where = std::source_location::current()) {
  if (condition) return;
  fprintf(stderr, "%s:%u: this does not hold\n", where.file_name(), where.line());
  abort();
}

inline bool HasNoneOf(std::wstring_view text, std::wstring_view characters) {
  return text.find_first_of(characters) == std::wstring_view::npos;
}

inline bool LiesWithin(std::wstring_view part, std::wstring_view text) {
  return part.empty() || (part.begin() >= text.begin() && part.end() <= text.end());
}

}  // namespace vo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring text = vo::FromUtf8({reinterpret_cast<const char*>(data), size});
  // Without a terminator or spare room, so that reading one too far is caught.
  const std::vector<wchar_t> exact{text.begin(), text.end()};
  vo::Try({exact.data(), exact.size()});
  return 0;
}
