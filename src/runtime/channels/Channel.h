// The ways to a command channel of the product's services.
#pragma once

#include "runtime/SharedObject.h"
#include "runtime/loading/ComponentLoader.h"
#include "sdk/channels/Pipe.h"

namespace vo {

[[nodiscard]] FrameworkResult CreateIpcObject(ComPtr<IQkPipeClient>& client) noexcept;
[[nodiscard]] FrameworkResult LoadIpcComponent(CComponentLoader& loader) noexcept;

// Loads the channel library, opens the channel, sends, and unloads the library again. E_FAIL
// without the library or a channel; otherwise what the open or the send answered. Nothing is
// retried. A null `reply` asks for none.
[[nodiscard]] HRESULT SendChannelCommand(const wchar_t* channelName, const GUID& command,
                                         IQkDataCollection2* payload, IOrvBase** reply) noexcept;

// The pipe client that the concurrent requests to one server share.
template <class Server>
class CChannelClient final : public CSharedObject<CChannelClient<Server>> {
 public:
  // A client exists without the library too. That shows when it is asked for a channel.
  FrameworkResult FinalConstruct() noexcept override {
    return SUCCEEDED(CreateIpcObject(m_pipeClient)) ? kFrameworkOk : kFrameworkFalse;
  }

  [[nodiscard]] IQkPipeClient* GetPipeClient() const noexcept { return m_pipeClient.Get(); }

 private:
  ComPtr<IQkPipeClient> m_pipeClient;
};

// Opens the channel. When none comes back, tries once more if `prepareRetry` answers true. E_FAIL
// without a client, kChannelUnavailable without a channel in the end.
[[nodiscard]] HRESULT OpenChannelWithRetry(IQkPipeClient* client, const wchar_t* name,
                                           bool (*prepareRetry)() noexcept,
                                           ComPtr<IQkChannel>& channel) noexcept;

}  // namespace vo
