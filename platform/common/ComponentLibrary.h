#pragma once

#include <string>

#include "sdk/Object.h"
#include "support/ComPtr.h"
#include "support/Handles.h"

namespace vo::standin {

// Makes an object through the two exports of a component library that is loaded.
[[nodiscard]] FrameworkResult CreateFromModule(HMODULE module, const GUID& classId, const GUID& iid,
                                               void** out) noexcept;

// A component library as its host sees it: voUICtlr.dll, or one of the stand-ins.
class CComponentLibrary {
 public:
  CComponentLibrary() = default;
  explicit CComponentLibrary(const std::wstring& path)
      : m_module{LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)} {}

  explicit operator bool() const noexcept { return static_cast<bool>(m_module); }
  [[nodiscard]] HMODULE Module() const noexcept { return m_module.Get(); }

  [[nodiscard]] FrameworkResult GetFactory(const GUID& classId, IOrvFactory** out) const noexcept {
    return FindExport<GetFactoryFunction>(Module(), kGetFactoryExport)(classId, out);
  }

  [[nodiscard]] uint32_t GetObjectCount() const noexcept {
    return FindExport<GetObjectCountFunction>(Module(), kGetObjectCountExport)();
  }

  // Empty on failure.
  template <class Interface>
  [[nodiscard]] ComPtr<Interface> Create(const GUID& classId) const noexcept {
    ComPtr<Interface> object;
    if (FAILED(CreateFromModule(Module(), classId, IdOf<Interface>(), object.PutVoid()))) return {};
    return object;
  }

 private:
  UniqueModule m_module;
};

}  // namespace vo::standin
