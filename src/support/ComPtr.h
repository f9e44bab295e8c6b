#pragma once

#include <windows.h>

#include <unknwn.h>

#include <concepts>
#include <cstddef>
#include <utility>

namespace vo {

// The id of an interface, be it the maker's or one of Windows.
template <class Interface>
const GUID& IdOf() noexcept {
  if constexpr (requires { Interface::kId; }) {
    return Interface::kId;
  } else {
    return __uuidof(Interface);
  }
}

// Owns one reference to an object of the maker's component model or of COM.
template <class T>
class ComPtr {
 public:
  constexpr ComPtr() noexcept = default;
  constexpr ComPtr(std::nullptr_t) noexcept {}
  ComPtr(T* object) noexcept : m_object{object} {
    if (m_object) m_object->AddRef();
  }
  ComPtr(const ComPtr& other) noexcept : ComPtr{other.m_object} {}
  ComPtr(ComPtr&& other) noexcept : m_object{other.Detach()} {}

  template <class U>
    requires std::convertible_to<U*, T*>
  ComPtr(ComPtr<U> other) noexcept : m_object{other.Detach()} {}

  ~ComPtr() { Reset(); }

  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }

  // Takes over a reference that the caller holds.
  [[nodiscard]] static ComPtr Adopt(T* object) noexcept {
    ComPtr owner;
    owner.m_object = object;
    return owner;
  }

  [[nodiscard]] T* Get() const noexcept { return m_object; }
  T* operator->() const noexcept { return m_object; }
  T& operator*() const noexcept { return *m_object; }
  explicit operator bool() const noexcept { return m_object != nullptr; }
  bool operator==(const ComPtr&) const noexcept = default;

  // The pointer is empty before the object's destructor runs, which may call back into its owner.
  void Reset() noexcept {
    if (T* object = Detach()) object->Release();
  }

  [[nodiscard]] T* Detach() noexcept { return std::exchange(m_object, nullptr); }

  // For an out parameter; lets go of what was held.
  [[nodiscard]] T** Put() noexcept {
    Reset();
    return &m_object;
  }
  [[nodiscard]] void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

  // Fills the caller's out parameter with a reference of its own.
  template <class U>
  void CopyTo(U** out) const noexcept {
    *out = ComPtr{*this}.Detach();
  }

 private:
  T* m_object = nullptr;
};

// Empty when there is no object, or it lacks the interface.
template <class Interface, class T>
[[nodiscard]] ComPtr<Interface> Query(T* object, const GUID& iid = IdOf<Interface>()) noexcept {
  void* found = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &found))) return nullptr;
  return ComPtr<Interface>::Adopt(static_cast<Interface*>(found));
}

template <class Interface, class T>
[[nodiscard]] ComPtr<Interface> Query(const ComPtr<T>& object,
                                      const GUID& iid = IdOf<Interface>()) noexcept {
  return Query<Interface>(object.Get(), iid);
}

// A new object with its first reference. Throws when out of memory.
template <class T, class... Arguments>
[[nodiscard]] ComPtr<T> MakeObject(Arguments&&... arguments) {
  return ComPtr<T>{new T(std::forward<Arguments>(arguments)...)};
}

}  // namespace vo
