#include "runtime/channels/Channel.h"

#include "runtime/channels/ElapsedTimeTracer.h"

namespace vo {
namespace {

// A channel that came back counts, whatever the call answered.
bool TryOpenChannel(IQkPipeClient& client, const wchar_t* name,
                    ComPtr<IQkChannel>& channel) noexcept {
  const HRESULT result = client.OpenChannel(name, channel.Put());
  if (result == kChannelNotFound) {
    TraceError(L"Nobody serves the channel {}", name);
  } else {
    TRACE_IF_FAILED(result);
  }
  return static_cast<bool>(channel);
}

}  // namespace

FrameworkResult CreateIpcObject(ComPtr<IQkPipeClient>& client) noexcept {
  return CreateComponentObject({ComponentFolder::kShared, kPipeLibrary}, CLSID_QkPipeClient,
                               client);
}

FrameworkResult LoadIpcComponent(CComponentLoader& loader) noexcept {
  return LoadSharedComponent(loader, kPipeLibrary);
}

HRESULT SendChannelCommand(const wchar_t* channelName, const GUID& command,
                           IQkDataCollection2* payload, IOrvBase** reply) noexcept {
  CVerifiedComponentLoader loader;
  RETURN_HR_IF(E_FAIL, FAILED(LoadIpcComponent(loader)));
  ComPtr<IQkPipeClient> client;
  RETURN_HR_IF(E_FAIL, FAILED(loader.CreateObject(CLSID_QkPipeClient, client)) || !client);

  ComPtr<IQkChannel> channel;
  RETURN_IF_FAILED(client->OpenChannel(channelName, channel.Put()));
  // An open that succeeds without a channel still fails the call: nothing was sent.
  RETURN_HR_IF(E_FAIL, !channel);

  const CElapsedTimeTracer tracer{command};
  RETURN_HR(channel->SendCommand(command, payload, reply));
}

HRESULT OpenChannelWithRetry(IQkPipeClient* client, const wchar_t* name,
                             bool (*prepareRetry)() noexcept,
                             ComPtr<IQkChannel>& channel) noexcept {
  RETURN_HR_IF(E_FAIL, !client);
  if (TryOpenChannel(*client, name, channel)) return S_OK;
  RETURN_HR_IF(kChannelUnavailable, !prepareRetry() || !TryOpenChannel(*client, name, channel));
  return S_OK;
}

}  // namespace vo
