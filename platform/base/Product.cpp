#include "sdk/base/Product.h"

#include <winternl.h>

#include "platform/base/Silo.h"
#include "platform/common/ImportPatch.h"
#include "platform/common/Installation.h"
#include "platform/common/StandIn.h"
#include "support/Files.h"

namespace qk {

using namespace vo;
using namespace vo::standin;

namespace {

// The store runs inside its callers, so its service's device only has to open: each process gets a
// link of its own to the null device. Wine's DefineDosDeviceW cannot take so long a name.
struct SettingsDevice {
  SettingsDevice() {
    using CreateLink = NTSTATUS NTAPI(HANDLE*, ACCESS_MASK, OBJECT_ATTRIBUTES*, UNICODE_STRING*);
    const std::wstring path = LR"(\??\qkConf_)" + instance;
    UNICODE_STRING name;
    UNICODE_STRING target;
    RtlInitUnicodeString(&name, path.c_str());
    RtlInitUnicodeString(&target, LR"(\Device\Null)");
    OBJECT_ATTRIBUTES attributes{.Length = sizeof attributes, .ObjectName = &name};
    SystemFunction<CreateLink>(L"ntdll.dll", "NtCreateSymbolicLinkObject")(link.Put(), GENERIC_READ,
                                                                           &attributes, &target);
  }

  const std::wstring instance = std::to_wstring(GetCurrentProcessId());
  UniqueHandle link;
};

}  // namespace

bool QkGetProductRegistryPath(wchar_t* buffer, uint32_t* size) noexcept {
  const bool fails = probe::Call("qkBase.GetProductRegistryPath") != S_OK;
  return GiveText(fails ? std::nullopt : std::optional{JoinPath(CurrentSilo().key, kProductKey)},
                  buffer, size);
}

REGSAM GetProductRegistryView() noexcept { return CurrentSilo().view; }

// The knob "qkBase.SettingsService", set to 0, names a service that does not run.
bool QkGetSettingsServiceInstanceId(wchar_t* buffer, uint32_t* size) noexcept {
  std::optional<std::wstring> instance;
  if (probe::Call("qkBase.GetSettingsServiceInstanceId") == S_OK) {
    instance =
        probe::Knob("qkBase.SettingsService", 1) ? Immortal<SettingsDevice>().instance : L"Stopped";
  }
  return GiveText(instance, buffer, size);
}

}  // namespace qk
