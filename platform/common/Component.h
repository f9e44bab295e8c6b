#pragma once

#include <initializer_list>

#include "platform/common/StandIn.h"

namespace vo::standin {

struct ServedClass {
  GUID classId;
  FrameworkResult (*create)(const GUID& iid, void** out);
};

template <class Class>
constexpr ServedClass Serve(const GUID& classId) {
  return {classId, [](const GUID& iid, void** out) {
            return MakeObject<Class>()->QueryInterface(iid, out);
          }};
}

FrameworkResult GetComponentFactory(std::initializer_list<ServedClass> classes, const GUID& classId,
                                    IOrvFactory** out) noexcept;

}  // namespace vo::standin

// The two exports of a component library: STANDIN_COMPONENT(Serve<CVerifier>(CLSID_Verifier), ...)
#define STANDIN_COMPONENT(...)                                                             \
  extern "C" FrameworkResult GetFactory(const GUID& classId, IOrvFactory** out) noexcept { \
    return ::vo::standin::GetComponentFactory({__VA_ARGS__}, classId, out);                \
  }                                                                                        \
  extern "C" uint32_t GetObjectCount() noexcept { return ::vo::standin::CStandInBase::LiveCount(); }
