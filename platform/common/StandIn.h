#pragma once

#include <atomic>

#include "platform/probe/Probe.h"
#include "support/Implements.h"

namespace vo::standin {

class CStandInBase {
 public:
  CStandInBase(const CStandInBase&) = delete;
  CStandInBase& operator=(const CStandInBase&) = delete;

  // Of the module that asks.
  [[nodiscard]] static uint32_t LiveCount() noexcept { return s_liveCount; }

 protected:
  CStandInBase() noexcept { ++s_liveCount; }
  virtual ~CStandInBase() { --s_liveCount; }

  virtual void* FindInterface(const GUID&) noexcept { return nullptr; }
  uint64_t AddReference() noexcept { return ++m_references; }
  uint64_t ReleaseReference() noexcept {
    const uint64_t left = --m_references;
    if (left == 0) delete this;
    return left;
  }

 private:
  static inline std::atomic<uint32_t> s_liveCount = 0;
  std::atomic<uint64_t> m_references = 0;
};

// A stand-in's object: class CVerifier final : public CStandIn<IQkSigChk, IQkSigChkVerifier>
template <class... Interfaces>
using CStandIn = Implements<CStandInBase, Interfaces...>;

// The one T of a module, never destroyed: the library's own static objects may call a stand-in
// while the process ends, whichever of the two modules goes first.
template <class T>
[[nodiscard]] T& Immortal() {
  static T& instance = *new T;
  return instance;
}

}  // namespace vo::standin
