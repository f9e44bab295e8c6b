// qkPipe.dll. The services run inside the caller, so nothing leaves the process. Each name that is
// asked for is recorded under "channel", and a request to the main user interface under
// "product-ui".
//
// Failing "qkPipe.OpenChannel" or "qkPipe.FindRemoteObject" with kChannelNotFound takes a service
// away; failing "qkPipe.SendCommand" with S_FALSE leaves a command without a reply. The knob
// "qkPipe.WrongReplies" turns each reply into an object that no client expects.

#include "platform/base/Description.h"
#include "platform/channels/Services.h"
#include "platform/common/Component.h"
#include "platform/servicehost/Knobs.h"
#include "sdk/channels/Pipe.h"
#include "sdk/channels/ProductUi.h"
#include "sdk/channels/ProfileServer.h"
#include "sdk/channels/RegistryBroker.h"
#include "sdk/channels/StatisticsServer.h"
#include "sdk/channels/UserCommands.h"

namespace vo::standin {
namespace {

// Every session and every user is served alike.
Service FindService(std::wstring_view channel) {
  if (channel == g_voOrvDSCommandChannel) return ServeStatistics;
  if (channel == g_voVistaProxyChannel) return ServeRegistryBroker;
  if (channel.starts_with(g_voUserCommandChannel)) return ServeUserCommands;
  if (channel.starts_with(kProfileChannelPrefix) && IsActivityModuleLoaded()) return ServeProfiles;
  return nullptr;
}

class CChannel final : public CStandIn<IQkChannel> {
 public:
  explicit CChannel(Service service) : m_service{service} {}

  HRESULT SendCommand(const GUID& command, IQkDataCollection2* payload,
                      IOrvBase** reply) noexcept override {
    STANDIN_CALL("qkPipe.SendCommand");
    ComPtr<IOrvBase> answer;
    const HRESULT result = m_service({command, payload}, answer);
    if (probe::Knob("qkPipe.WrongReplies")) answer = qk::CreateBinaryValue();
    if (reply && SUCCEEDED(result)) *reply = answer.Detach();
    return result;
  }

 private:
  const Service m_service;
};

class CProductUi final : public CStandIn<IQkRemoteObject> {
 public:
  HRESULT CallObject(const GUID& iid, IQkDataCollection2* request,
                     IOrvBase** object) noexcept override {
    STANDIN_CALL("qkPipe.CallObject");
    if (iid != IID_IProductUiObject) return E_NOINTERFACE;
    probe::Record("product-ui", Describe(request));
    return QueryInterface(IID_IOrvBase, reinterpret_cast<void**>(object));
  }

  HRESULT Complete() noexcept override {
    STANDIN_CALL("qkPipe.Complete");
    return S_OK;
  }
};

class CPipeClient final : public CStandIn<IQkPipeClient> {
 public:
  HRESULT OpenChannel(const wchar_t* name, IQkChannel** channel) noexcept override {
    probe::Record("channel", name);
    STANDIN_CALL("qkPipe.OpenChannel");
    const Service service = FindService(name);
    if (!service) return kChannelNotFound;
    MakeObject<CChannel>(service).CopyTo(channel);
    return S_OK;
  }

  HRESULT FindRemoteObject(const wchar_t* name, IQkRemoteObject** remote) noexcept override {
    probe::Record("channel", name);
    STANDIN_CALL("qkPipe.FindRemoteObject");
    if (!std::wstring_view{name}.starts_with(kProductUiObjectPrefix)) return kChannelNotFound;
    MakeObject<CProductUi>().CopyTo(remote);
    return S_OK;
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CPipeClient>(CLSID_QkPipeClient))

}  // namespace vo::standin
