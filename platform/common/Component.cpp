#include "platform/common/Component.h"

#include <string>

#include "support/Encoding.h"
#include "support/Files.h"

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

// Named for the module's file: "voShared.GetFactory".
const char* FactoryOperation() noexcept {
  static const std::string operation = [] {
    const std::wstring path = ModulePath(ThisModule());
    const std::wstring_view file = FileNameOf(path);
    return ToUtf8(file.substr(0, file.find(L'.'))) + ".GetFactory";
  }();
  return operation.c_str();
}

}  // namespace

// A planted success answers without a factory, as a faulty component might.
FrameworkResult GetComponentFactory(std::initializer_list<ServedClass> classes, const GUID& classId,
                                    IOrvFactory** out) noexcept {
  STANDIN_CALL(FactoryOperation());
  for (const ServedClass& served : classes) {
    if (served.classId != classId) continue;
    MakeObject<CFactory>(served).CopyTo(out);
    return kFrameworkOk;
  }
  return kFrameworkBadPointer;
}

}  // namespace vo::standin
