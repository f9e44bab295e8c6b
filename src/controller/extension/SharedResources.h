#pragma once

#include <memory>

#include "sdk/base/Locks.h"
#include "support/Handles.h"
#include "support/Resources.h"

namespace vo {

// Has the product's standard strings and images searched for resources while it lives. It keeps
// them loaded too, since a dialog may outlast the window that opened it.
class CSharedResourceScope {
 public:
  using Module = std::shared_ptr<const UniqueModule>;

  CSharedResourceScope(Module strings, Module images) noexcept;

  [[nodiscard]] bool HasBoth() const noexcept { return m_stringsSearched && m_imagesSearched; }

 private:
  Module m_strings;
  Module m_images;
  CScopedResourceInstance m_stringsSearched;
  CScopedResourceInstance m_imagesSearched;
};

// The product's standard strings and its images. Each is loaded when it is first asked for; while
// that fails, each question tries again. Any thread may ask.
class CSharedResources {
 public:
  // Null when it cannot be loaded.
  [[nodiscard]] HMODULE GetResourceModule(bool standard);
  [[nodiscard]] CSharedResourceScope Use();
  void Unload() noexcept;

 private:
  using Module = CSharedResourceScope::Module;

  [[nodiscard]] Module Load(bool standard);

  qk::CCriticalSection m_lock;
  Module m_strings;
  Module m_images;
};

}  // namespace vo
