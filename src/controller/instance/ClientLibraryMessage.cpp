#include "controller/instance/ClientLibraryMessage.h"

#include <json/writer.h>

#include "runtime/Failure.h"
#include "support/Bstr.h"
#include "support/Encoding.h"

namespace vo {
namespace {

constexpr uint32_t kReplyTimeoutMs = 1000;

// The client library reads the message as the compact writer of our JSON library has always written
// it: no blanks, the members in order of their names, every character beyond ASCII escaped, and one
// line feed at the end.
std::string WriteMessage(const Json::Value& message) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = false;
  return Json::writeString(builder, message) + '\n';
}

std::string ComposeMessage(IChromePageProxy& page, WindowId tabId, std::wstring_view bgxData,
                           std::wstring_view machineId) {
  int32_t chromeWindowId = 0;
  Bstr url;
  TRACE_IF_FAILED(page.GetWindowId(&chromeWindowId));
  TRACE_IF_FAILED(page.GetUrl(url.Put()));

  Json::Value message;
  message["callerId"] = "enableBGXClientLibrary";
  message["caller_thread_id"] = static_cast<int32_t>(GetCurrentThreadId());
  message["machineId"] = ToUtf8(machineId);
  message["windowId"] = chromeWindowId;
  message["tabId"] = static_cast<int32_t>(tabId);
  message["bgxData"] = ToUtf8(bgxData);
  message["tab_url"] = ToUtf8(url.View());
  return WriteMessage(message);
}

}  // namespace

HRESULT SendBGXClientLibraryMessage(const CWindowServices& window, IBrowserDocument* page,
                                    std::wstring_view bgxData,
                                    std::wstring_view machineId) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !page);
  RETURN_HR_IF(E_FAIL, window.Browser() != kBrowserTypeChrome);
  const ComPtr<IChromePageProxy> proxy = Query<IChromePageProxy>(page);
  RETURN_HR_IF(E_INVALIDARG, !proxy);

  return Guarded(E_UNEXPECTED, [&]() -> HRESULT {
    const std::string message = ComposeMessage(*proxy, window.id, bgxData, machineId);
    Bstr reply;
    const HRESULT sent = proxy->SendJsonMessage(message.c_str(), kReplyTimeoutMs, reply.Put());
    RETURN_HR_IF(E_FAIL, FAILED(sent) || reply.View().empty());
    return sent;
  });
}

}  // namespace vo
