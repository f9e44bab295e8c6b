#pragma once

#include <optional>
#include <string>

#include "sdk/base/Locks.h"
#include "support/Handles.h"

namespace vo {

[[nodiscard]] std::optional<std::wstring> GetMuiDirectory();

// Holds a resource module in the user-interface language. It is loaded, as data, by whichever
// question comes first; while that fails, each question tries again. Any thread may ask.
class CMUIResourceLoader {
 public:
  explicit CMUIResourceLoader(const wchar_t* fileName) noexcept : m_fileName{fileName} {}

  // Null, empty and 0 while the module cannot be loaded.
  [[nodiscard]] HMODULE Module() noexcept;
  [[nodiscard]] std::wstring Path();
  [[nodiscard]] LANGID Language() noexcept;

 private:
  void Load() noexcept;

  const wchar_t* m_fileName;
  qk::CCriticalSection m_lock;
  UniqueModule m_module;
  std::wstring m_path;
  LANGID m_language = 0;
};

}  // namespace vo
