#pragma once

#include <string>

namespace vo {

// A parameter that takes any text with a terminator, without copying it.
class ZString {
 public:
  constexpr ZString(const wchar_t* text) noexcept : m_text{text} {}
  ZString(const std::wstring& text) noexcept : m_text{text.c_str()} {}

  [[nodiscard]] constexpr const wchar_t* Get() const noexcept { return m_text; }

 private:
  const wchar_t* m_text;
};

}  // namespace vo
