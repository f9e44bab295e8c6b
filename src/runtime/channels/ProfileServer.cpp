#include "runtime/channels/ProfileServer.h"

#include "runtime/channels/Channel.h"
#include "runtime/channels/ElapsedTimeTracer.h"
#include "runtime/channels/ProfileService.h"
#include "runtime/user/Session.h"

namespace vo {
namespace {

using CProfileServerClient = CChannelClient<struct ProfileServer>;

HRESULT ConnectProfileServer(ComPtr<IQkChannel>& channel) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const std::optional<uint32_t> session = GetSessionIdOfProcess();
    RETURN_HR_IF(E_FAIL, !session);
    const std::wstring name = Format(L"{}{}", kProfileChannelPrefix, *session);

    const ComPtr<CProfileServerClient> client = CProfileServerClient::Acquire();
    RETURN_HR_IF(E_FAIL, !client);
    const auto startServer = []() noexcept {
      return SUCCEEDED(EnsureProfileService(/*checkOnly=*/false));
    };
    return OpenChannelWithRetry(client->GetPipeClient(), name.c_str(), startServer, channel);
  });
}

HRESULT Request(IQkChannel& channel, const wchar_t* label, const GUID& command,
                IQkDataCollection2* payload, ComPtr<IOrvBase>& reply) noexcept {
  const CElapsedTimeTracer tracer{label};
  return channel.SendCommand(command, payload, reply.Put());
}

template <class Interface>
HRESULT ReadReply(const ComPtr<IOrvBase>& reply, ComPtr<Interface>& out) noexcept {
  out = Query<Interface>(reply);
  RETURN_HR_IF(E_NOINTERFACE, !out);
  return S_OK;
}

}  // namespace

HRESULT GetProfileInfo(ComPtr<IQkDataCollection>& profiles) noexcept {
  profiles.Reset();
  ComPtr<IQkChannel> channel;
  RETURN_IF_FAILED(ConnectProfileServer(channel));

  const ComPtr<IQkDataCollection2> payload = qk::CreateDataCollection();
  RETURN_HR_IF(E_OUTOFMEMORY, !payload);
  RETURN_HR_IF(E_FAIL, !payload->SetBool(kProfileIndexFirstOption, false) ||
                           !payload->SetBool(kProfileIndexSecondOption, false));

  ComPtr<IOrvBase> reply;
  RETURN_IF_FAILED(Request(*channel, L"CMDID_PROFILESERVER_GETPROFILEINFO",
                           CMDID_PROFILESERVER_GETPROFILEINFO, payload.Get(), reply));
  return reply ? ReadReply(reply, profiles) : S_FALSE;
}

HRESULT GetLocalDataPath(ComPtr<IQkDataElement>& path) noexcept {
  path.Reset();
  ComPtr<IQkChannel> channel;
  RETURN_IF_FAILED(ConnectProfileServer(channel));

  ComPtr<IOrvBase> reply;
  const HRESULT sent = Request(*channel, L"CMDID_PROFILESERVER_GETLOCALDATAPATH",
                               CMDID_PROFILESERVER_GETLOCALDATAPATH, nullptr, reply);
  RETURN_IF_FAILED(sent);
  return reply ? ReadReply(reply, path) : sent;
}

HRESULT StartSignIn() noexcept {
  ComPtr<IQkChannel> channel;
  RETURN_IF_FAILED(ConnectProfileServer(channel));
  RETURN_HR(channel->SendCommand(CMDID_PROFILESERVER_STARTSIGNIN, nullptr, nullptr));
}

HRESULT LaunchMainUi() noexcept {
  ComPtr<IQkChannel> channel;
  RETURN_IF_FAILED(ConnectProfileServer(channel));
  ComPtr<IOrvBase> reply;
  RETURN_HR(Request(*channel, L"CMDID_PROFILESERVER_LAUNCHKEYVANEMAINUI",
                    CMDID_PROFILESERVER_LAUNCHKEYVANEMAINUI, nullptr, reply));
}

}  // namespace vo
