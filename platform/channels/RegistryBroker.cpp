// Records each write under "broker", as "PATH: NAME = TEXT". There is only one user, whose registry
// is HKEY_CURRENT_USER.

#include "sdk/channels/RegistryBroker.h"

#include "platform/channels/Services.h"
#include "platform/probe/Probe.h"
#include "support/Format.h"
#include "support/RegistryKey.h"

namespace vo::standin {

HRESULT ServeRegistryBroker(const Request& request, ComPtr<IOrvBase>&) {
  uint32_t operation = 0;
  if (request.command != CMDID_VistaProxyRegWrite || !request.payload ||
      !request.payload->GetDword(kBrokerIndexOperation, &operation) ||
      operation != kBrokerWriteUserString) {
    return E_INVALIDARG;
  }
  const std::wstring path = TextAt(request.payload, kBrokerIndexKeyPath);
  const std::wstring name = TextAt(request.payload, kBrokerIndexValueName);
  const std::wstring text = TextAt(request.payload, kBrokerIndexValueText);
  probe::Record("broker", Format(L"{}: {} = {}", path, name, text));
  if (!path.starts_with(L"S-1-")) return E_ACCESSDENIED;

  CRegistryKey key;
  LSTATUS status = key.Create(HKEY_CURRENT_USER, path.substr(path.find(L'\\') + 1).c_str());
  if (status == ERROR_SUCCESS) status = key.SetString(name.c_str(), text);
  return HRESULT_FROM_WIN32(status);
}

}  // namespace vo::standin
