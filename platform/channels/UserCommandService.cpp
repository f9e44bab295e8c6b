// Records each payload under "user-command".
//
// Knobs: "qkPipe.HelpWindow" is the help viewer's window; "qkPipe.PsnLength" pads the serial number
// with zeros to that length.

#include <algorithm>

#include "platform/base/Description.h"
#include "platform/channels/Services.h"
#include "platform/probe/Probe.h"
#include "sdk/channels/UserCommands.h"
#include "support/Format.h"
#include "support/RegistryKey.h"

namespace vo::standin {
namespace {

constexpr wchar_t kHelpSite[] = L"https://help.talvor.example/topics/";
constexpr wchar_t kSerialNumber[] = L"PSN7K2M4Q9X1";

HRESULT WriteRegistryValue(IQkDataCollection2* payload) {
  CRegistryKey key;
  LSTATUS status = key.Create(HKEY_CURRENT_USER, TextAt(payload, kUserCmdIndexKeyPath).c_str());
  if (status == ERROR_SUCCESS) {
    status = key.SetString(TextAt(payload, kUserCmdIndexValueName).c_str(),
                           TextAt(payload, kUserCmdIndexValueData));
  }
  return HRESULT_FROM_WIN32(status);
}

HRESULT GiveSerialNumber(ComPtr<IOrvBase>& reply) {
  const std::wstring psn = Format(L"{:0<{}}", kSerialNumber, probe::Knob("qkPipe.PsnLength"));
  const ComPtr<IQkDataCollection2> values = qk::CreateDataCollection();
  reply = values;
  return values && values->SetString(kUserCmdIndexPsn, psn.c_str()) ? S_OK : E_OUTOFMEMORY;
}

HRESULT GiveHelpWindow(ComPtr<IOrvBase>& reply) {
  const auto window = static_cast<uint64_t>(probe::Knob("qkPipe.HelpWindow"));
  const ComPtr<IQkDataCollection2> values = qk::CreateDataCollection();
  reply = values;
  return values && values->SetQword(kUserCmdIndexWindow, window) ? S_OK : E_OUTOFMEMORY;
}

// A topic without a name has an empty address.
HRESULT GiveHelpUrl(const std::wstring& topic, ComPtr<IOrvBase>& reply) {
  reply = qk::CreateStringValue(topic.empty() ? L"" : (kHelpSite + topic).c_str());
  return reply ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT ServeUserCommands(const Request& request, ComPtr<IOrvBase>& reply) {
  uint32_t command = 0;
  if (request.command != CMDSET_UserCommand || !request.payload ||
      !request.payload->GetDword(kUserCmdIndexCommand, &command)) {
    return E_INVALIDARG;
  }
  probe::Record("user-command", Describe(request.payload));
  switch (static_cast<UserCommandId>(command)) {
    case kUserCmdWriteRegistryValue: return WriteRegistryValue(request.payload);
    case kUserCmdGetProductPsn: return GiveSerialNumber(reply);
    case kUserCmdShowHelpTopic: return GiveHelpWindow(reply);
    case kUserCmdGetHelpUrl:
      return GiveHelpUrl(TextAt(request.payload, kUserCmdIndexHelpTopic), reply);
    case kUserCmdIeSettingInstalled: return S_OK;
  }
  return E_NOTIMPL;
}

}  // namespace vo::standin
