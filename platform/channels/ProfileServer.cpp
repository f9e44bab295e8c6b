// Records each command under "profile-server": its name, and its payload when it has one. There is
// one profile, whose state is the knob "qkPipe.ProfileState"; at first it is not in use.

#include "sdk/channels/ProfileServer.h"

#include "platform/base/Description.h"
#include "platform/channels/Services.h"
#include "platform/probe/Probe.h"
#include "support/Format.h"

namespace vo::standin {
namespace {

HRESULT ListProfiles(ComPtr<IOrvBase>& reply) {
  const auto state = static_cast<uint32_t>(probe::Knob("qkPipe.ProfileState"));
  const ComPtr<IQkDataCollection2> profile = qk::CreateDataCollection();
  const ComPtr<IQkDataCollection2> profiles = qk::CreateDataCollection();
  if (!profile || !profiles || !profile->SetDword(kProfileIndexState, state) ||
      !profiles->SetItem(0, profile.Get())) {
    return E_OUTOFMEMORY;
  }
  reply = profiles;
  return S_OK;
}

HRESULT GiveLocalDataPath(ComPtr<IOrvBase>& reply) {
  reply = qk::CreateStringValue(L"%QKDATA%\\Keyvane");
  return reply ? S_OK : E_OUTOFMEMORY;
}

struct Command {
  GUID id;
  const wchar_t* name;
  HRESULT (*answer)(ComPtr<IOrvBase>& reply) = nullptr;
};

constexpr Command kCommands[] = {
    {CMDID_PROFILESERVER_GETPROFILEINFO, L"GetProfileInfo", ListProfiles},
    {CMDID_PROFILESERVER_GETLOCALDATAPATH, L"GetLocalDataPath", GiveLocalDataPath},
    {CMDID_PROFILESERVER_STARTSIGNIN, L"StartSignIn"},
    {CMDID_PROFILESERVER_LAUNCHKEYVANEMAINUI, L"LaunchMainUi"},
};

}  // namespace

HRESULT ServeProfiles(const Request& request, ComPtr<IOrvBase>& reply) {
  for (const Command& command : kCommands) {
    if (command.id != request.command) continue;
    probe::Record("profile-server", request.payload
                                        ? Format(L"{} {}", command.name, Describe(request.payload))
                                        : command.name);
    return command.answer ? command.answer(reply) : S_OK;
  }
  return E_NOTIMPL;
}

}  // namespace vo::standin
