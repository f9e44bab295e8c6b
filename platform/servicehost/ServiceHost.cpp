// qkHost.dll: a system service, a user-session service and the protection loader. What they are
// asked to change is recorded under "service-host", as "AddModule path (description)" and
// "ForceLoad program". The knob "qkHost.NeedsForceLoad" is the loader's decision; at first yes.

#include "sdk/channels/ServiceHost.h"

#include <vector>

#include "platform/common/Component.h"
#include "platform/servicehost/Knobs.h"
#include "support/DataCollections.h"
#include "support/Format.h"
#include "support/Text.h"

namespace vo::standin {
namespace {

HRESULT GiveElement(const wchar_t* text, IQkDataElement** element) {
  *element = qk::CreateStringValue(text).Detach();
  return *element ? S_OK : E_OUTOFMEMORY;
}

HRESULT GiveList(const std::vector<ComPtr<IOrvBase>>& items, IQkDataCollection** out) {
  const ComPtr<IQkDataCollection2> list = qk::CreateDataCollection();
  if (!list) return E_OUTOFMEMORY;
  for (const ComPtr<IOrvBase>& item : items) {
    if (!list->SetItem(list->GetCount(), item.Get())) return E_OUTOFMEMORY;
  }
  list.CopyTo(out);
  return S_OK;
}

class CModule final : public CStandIn<IQkHostServiceEntry2> {
 public:
  explicit CModule(const wchar_t* imagePath) : m_imagePath{imagePath} {}

  HRESULT GetImagePath(IQkDataElement** imagePath) noexcept override {
    STANDIN_CALL("qkHost.GetImagePath");
    return GiveElement(m_imagePath, imagePath);
  }

 private:
  const wchar_t* const m_imagePath;
};

enum class ServiceKind { kSystem, kUserSession };

class CService final : public CStandIn<IQkHostServiceEntry> {
 public:
  explicit CService(ServiceKind kind) : m_isUserSession{kind == ServiceKind::kUserSession} {}

  HRESULT GetServiceCommandLine(IQkDataElement** commandLine) noexcept override {
    STANDIN_CALL("qkHost.GetServiceCommandLine");
    return GiveElement(m_isUserSession ? L"%SERVICEFILENAME% /UserSession" : L"%SERVICEFILENAME%",
                       commandLine);
  }

  HRESULT GetModules(IQkDataCollection** modules) noexcept override {
    STANDIN_CALL("qkHost.GetModules");
    std::vector<ComPtr<IOrvBase>> loaded{MakeObject<CModule>(L"%INSTALLDIR64%\\voTasks.dll")};
    if (m_isUserSession && IsActivityModuleLoaded()) {
      loaded.emplace_back(MakeObject<CModule>(L"%INSTALLDIR64%\\VOACTIVITY.DLL"));
    }
    return GiveList(loaded, modules);
  }

  HRESULT AddModule(const wchar_t* imagePath, const wchar_t* description) noexcept override {
    STANDIN_CALL("qkHost.AddModule");
    probe::Record("service-host", Format(L"AddModule {} ({})", imagePath, description));
    if (m_isUserSession) probe::SetKnob(kActivityModuleKnob, 1);
    return S_OK;
  }

 private:
  const bool m_isUserSession;
};

class CServiceManager final : public CStandIn<IQkHostServiceManager> {
 public:
  HRESULT GetServices(IQkDataCollection** services) noexcept override {
    STANDIN_CALL("qkHost.GetServices");
    return GiveList({MakeObject<CService>(ServiceKind::kSystem),
                     MakeObject<CService>(ServiceKind::kUserSession)},
                    services);
  }
};

class CProtectionLoader final : public CStandIn<IProtectionLoader, IProtectionLoader2> {
 public:
  HRESULT NeedsForceLoad(bool* needed) noexcept override {
    STANDIN_CALL("qkHost.NeedsForceLoad");
    *needed = probe::Knob("qkHost.NeedsForceLoad", 1) != 0;
    return S_OK;
  }

  HRESULT ForceLoad(const wchar_t* programName) noexcept override {
    STANDIN_CALL("qkHost.ForceLoad");
    probe::Record("service-host", Format(L"ForceLoad {}", ViewOf(programName)));
    return S_OK;
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CServiceManager>(CLSID_QkHostServiceManager),
                  Serve<CProtectionLoader>(CLSID_ProtectionLoader))

}  // namespace vo::standin
