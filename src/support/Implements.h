#pragma once

#include <type_traits>

#include "sdk/Object.h"
#include "support/ComPtr.h"

namespace vo {

// Where the maker's component model and COM differ.
struct MakerModel {
  using Root = IOrvBase;
  using Count = uint64_t;
  static constexpr HRESULT kFound = kFrameworkOk;
  static constexpr HRESULT kNotFound = kFrameworkNoInterface;
  static constexpr HRESULT kNoOutPointer = kFrameworkBadPointer;
};

struct ComModel {
  using Root = IUnknown;
  using Count = ULONG;
  static constexpr HRESULT kFound = S_OK;
  static constexpr HRESULT kNotFound = E_NOINTERFACE;
  static constexpr HRESULT kNoOutPointer = E_POINTER;
};

// QueryInterface, AddRef and Release, written once for any list of interfaces.
//
// `Base` keeps the count (AddReference, ReleaseReference) and has a virtual FindInterface. It may
// itself be a class built on this template, to which a derived class then adds interfaces. A class
// that answers to further ids overrides FindInterface.
template <class Base, class First, class... Others>
class Implements : public First, public Others..., public Base {
  using Model = std::conditional_t<std::is_base_of_v<IUnknown, First>, ComModel, MakerModel>;

 public:
  using Base::Base;

  HRESULT QueryInterface(const GUID& iid, void** out) noexcept override {
    if (!out) return Model::kNoOutPointer;
    *out = this->FindInterface(iid);
    if (!*out) return Model::kNotFound;
    this->AddReference();
    return Model::kFound;
  }

  Model::Count AddRef() noexcept override {
    return static_cast<Model::Count>(this->AddReference());
  }

  Model::Count Release() noexcept override {
    return static_cast<Model::Count>(this->ReleaseReference());
  }

  // The object's root interface, which a class with several interfaces has several times.
  [[nodiscard]] Model::Root* Identity() noexcept {
    return static_cast<Model::Root*>(this->FindInterface(IdOf<typename Model::Root>()));
  }

 protected:
  void* FindInterface(const GUID& iid) noexcept override {
    void* found = Base::FindInterface(iid);
    if (!found) found = Match<typename Model::Root>(static_cast<First*>(this), iid);
    if (!found) found = Match<First>(this, iid);
    ((found = found ? found : Match<Others>(this, iid)), ...);
    return found;
  }

 private:
  template <class Interface>
  static void* Match(Interface* candidate, const GUID& iid) noexcept {
    if (iid == IdOf<Interface>()) return candidate;
    if constexpr (requires { typename Interface::Extends; }) {
      return Match<typename Interface::Extends>(candidate, iid);
    }
    return nullptr;
  }
};

}  // namespace vo
