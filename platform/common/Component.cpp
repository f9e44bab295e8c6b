#include "platform/common/Component.h"

namespace vo::standin {
namespace {

class CFactory final : public CStandIn<IOrvFactory> {
 public:
  explicit CFactory(const ServedClass& served) : m_served{served} {}

  FrameworkResult CreateInstance(const GUID& iid, void** out) noexcept override {
    return m_served.create(iid, out);
  }

  // Stand-ins are not unloaded while they have objects, so they need no lock.
  FrameworkResult CreateInstanceWithLock(const GUID& iid, void** out,
                                         IModuleLock*) noexcept override {
    return CreateInstance(iid, out);
  }

 private:
  ServedClass m_served;
};

}  // namespace

FrameworkResult GetComponentFactory(std::initializer_list<ServedClass> classes, const GUID& classId,
                                    IOrvFactory** out) noexcept {
  for (const ServedClass& served : classes) {
    if (served.classId != classId) continue;
    MakeObject<CFactory>(served).CopyTo(out);
    return kFrameworkOk;
  }
  return kFrameworkBadPointer;
}

}  // namespace vo::standin
