#pragma once

#include <ole2.h>

#include <cstddef>
#include <span>
#include <utility>

namespace vo {

// Owns a storage medium of OLE.
class CStorageMedium {
 public:
  CStorageMedium() noexcept = default;
  explicit CStorageMedium(const STGMEDIUM& medium) noexcept : m_medium{medium} {}
  CStorageMedium(CStorageMedium&& other) noexcept : m_medium{other.Detach()} {}
  CStorageMedium& operator=(CStorageMedium other) noexcept {
    std::swap(m_medium, other.m_medium);
    return *this;
  }
  ~CStorageMedium() { ReleaseStgMedium(&m_medium); }

  // A block of global memory with a copy of the bytes. Of no type when out of memory.
  [[nodiscard]] static CStorageMedium FromBytes(std::span<const std::byte> bytes) noexcept;

  // The same data, with a further reference to the objects that keep it.
  [[nodiscard]] static CStorageMedium Share(const STGMEDIUM& source) noexcept;

  // Shares what can be shared, and duplicates global memory. DV_E_TYMED for any other handle.
  [[nodiscard]] static HRESULT Copy(const STGMEDIUM& source, CStorageMedium& copy) noexcept;

  [[nodiscard]] const STGMEDIUM& Get() const noexcept { return m_medium; }
  explicit operator bool() const noexcept { return m_medium.tymed != TYMED_NULL; }
  [[nodiscard]] STGMEDIUM Detach() noexcept { return std::exchange(m_medium, {}); }

 private:
  STGMEDIUM m_medium{};
};

// Whether a reference count keeps the data, rather than the medium's holder alone.
[[nodiscard]] inline bool IsShareable(const STGMEDIUM& medium) noexcept {
  return medium.pUnkForRelease || (medium.tymed & (TYMED_ISTREAM | TYMED_ISTORAGE)) != 0;
}

}  // namespace vo
