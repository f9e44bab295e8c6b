#pragma once

#include <windows.h>

#include <oleauto.h>

#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace vo {

// Owns a BSTR. It reads as empty text while it holds none.
class Bstr {
 public:
  Bstr() noexcept = default;
  explicit Bstr(std::wstring_view text)
      : m_text{SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))} {
    if (!m_text) throw std::bad_alloc{};
  }
  Bstr(Bstr&& other) noexcept : m_text{other.Detach()} {}
  Bstr& operator=(Bstr other) noexcept {
    std::swap(m_text, other.m_text);
    return *this;
  }
  ~Bstr() { SysFreeString(m_text); }

  [[nodiscard]] BSTR Get() const noexcept { return m_text; }
  explicit operator bool() const noexcept { return m_text != nullptr; }

  // Ends in a terminator.
  [[nodiscard]] std::wstring_view View() const noexcept {
    return {m_text ? m_text : L"", SysStringLen(m_text)};
  }
  [[nodiscard]] std::wstring Text() const { return std::wstring{View()}; }

  // Fills the caller's out parameter with a copy of every byte, or with null when we hold none.
  [[nodiscard]] HRESULT CopyTo(BSTR* out) const noexcept {
    if (!out) return E_POINTER;
    const auto* bytes = reinterpret_cast<const char*>(m_text);
    *out = m_text ? SysAllocStringByteLen(bytes, SysStringByteLen(m_text)) : nullptr;
    return *out || !m_text ? S_OK : E_OUTOFMEMORY;
  }

  [[nodiscard]] BSTR Detach() noexcept { return std::exchange(m_text, nullptr); }

  // For an out parameter; frees what was held.
  [[nodiscard]] BSTR* Put() noexcept {
    SysFreeString(Detach());
    return &m_text;
  }

 private:
  BSTR m_text = nullptr;
};

// Fills the caller's out parameter with a copy of the text.
[[nodiscard]] inline HRESULT CopyToBstr(std::wstring_view text, BSTR* out) noexcept {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace vo
