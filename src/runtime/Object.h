// The base of every object of the library.
#pragma once

#include <atomic>
#include <cstdint>

#include "sdk/Object.h"
#include "support/ComPtr.h"
#include "support/Implements.h"

namespace vo {

// The host unloads the library only while this is 0.
[[nodiscard]] uint32_t LiveObjectCount() noexcept;

// The reference count, the object's place in the live count, and its module lock.
class CObjectBase {
 public:
  CObjectBase(const CObjectBase&) = delete;
  CObjectBase& operator=(const CObjectBase&) = delete;

  // Called by the class factory on a new object; a failure ends it.
  virtual FrameworkResult FinalConstruct() noexcept { return kFrameworkOk; }

  // A lock is handed over while only one thread knows the object. GetModuleLock adds no reference.
  [[nodiscard]] IModuleLock* GetModuleLock() noexcept { return m_moduleLock.Get(); }
  void SetModuleLock(IModuleLock* lock) noexcept;
  FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept;

  // For a cache that holds no reference: false when the last one is already gone, and the object
  // is about to take itself out of the cache.
  [[nodiscard]] bool TryAddReference() noexcept;

 protected:
  CObjectBase() noexcept;
  virtual ~CObjectBase();

  // Called after the last release, while the object is still whole. It must not hand `this` out.
  virtual void FinalRelease() noexcept {}

  virtual void* FindInterface(const GUID&) noexcept { return nullptr; }
  uint64_t AddReference() noexcept { return ++m_references; }
  uint64_t ReleaseReference() noexcept;

 private:
  std::atomic<uint64_t> m_references = 0;
  ComPtr<IModuleLock> m_moduleLock;
};

// Adds interfaces to a class that is an object already:
//   class CSuggestionsPopupWindow final : public CExtendedObject<CPopupClientBase, ISuggestions>
template <class Base, class... Interfaces>
class CExtendedObject : public Implements<Base, Interfaces...> {
 public:
  using Implements<Base, Interfaces...>::Implements;

  // These also fill the three slots of an interface that lists them.
  [[nodiscard]] IModuleLock* GetModuleLock() noexcept { return CObjectBase::GetModuleLock(); }
  void SetModuleLock(IModuleLock* lock) noexcept { CObjectBase::SetModuleLock(lock); }
  FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept {
    return CObjectBase::AttachModuleLock(lock);
  }
};

// An object with the given interfaces, all of them the maker's or all of them COM's:
//   class CEventNotifier final : public CObject<IEventNotifier>
template <class... Interfaces>
using CObject = CExtendedObject<CObjectBase, Interfaces...>;

}  // namespace vo
