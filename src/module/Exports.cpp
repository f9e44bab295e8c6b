// The two functions through which the host reaches everything else.

#include <initializer_list>

#include "controller/UIControllerFeatureModule.h"
#include "controller/report/ReportSiteDlg.h"
#include "module/ObjectFactory.h"
#include "runtime/notify/EventNotifier.h"

namespace vo {
namespace {

struct ServedClass {
  GUID classId;
  ComPtr<IOrvFactory> (*makeFactory)();
};

template <class Class>
ComPtr<IOrvFactory> MakeFactory() {
  return MakeObject<CObjectFactory<Class>>();
}

constexpr std::initializer_list<ServedClass> kServedClasses = {
    {CLSID_UIControllerFeatureModule, MakeFactory<CUIControllerFeatureModule>},
    {CLSID_EventNotifier, MakeFactory<CEventNotifier>},
    {CLSID_ReportSiteDlg, MakeFactory<CReportSiteDlg>},
};

}  // namespace

extern "C" FrameworkResult GetFactory(const GUID& classId, IOrvFactory** out) noexcept {
  RETURN_HR_IF(kFrameworkBadPointer, !out);
  for (const ServedClass& served : kServedClasses) {
    if (served.classId != classId) continue;
    return Guarded(kFrameworkOutOfMemory, [&] {
      *out = served.makeFactory().Detach();
      return kFrameworkOk;
    });
  }
  RETURN_HR(kFrameworkBadPointer);
}

extern "C" uint32_t GetObjectCount() noexcept { return LiveObjectCount(); }

}  // namespace vo
