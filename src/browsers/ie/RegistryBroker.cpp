#include "browsers/ie/RegistryBroker.h"

#include "runtime/Failure.h"
#include "runtime/channels/Channel.h"
#include "runtime/user/UserSid.h"
#include "sdk/channels/RegistryBroker.h"
#include "support/DataCollections.h"
#include "support/Files.h"

namespace vo {

HRESULT SendRegistryBrokerWrite(std::wstring_view path, ZString name, ZString text) {
  const std::wstring sid = ReadTokenUserSid();
  RETURN_HR_IF(E_FAIL, sid.empty());

  const auto request = qk::CreateDataCollection();
  const bool filled = request && request->SetDword(kBrokerIndexOperation, kBrokerWriteUserString) &&
                      request->SetString(kBrokerIndexKeyPath, JoinPath(sid, path).c_str()) &&
                      request->SetString(kBrokerIndexValueName, name.Get()) &&
                      request->SetString(kBrokerIndexValueText, text.Get());
  RETURN_HR_IF(E_OUTOFMEMORY, !filled);
  return SendChannelCommand(g_voVistaProxyChannel, CMDID_VistaProxyRegWrite, request.Get(),
                            nullptr);
}

}  // namespace vo
