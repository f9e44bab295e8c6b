#include "runtime/channels/UserCommands.h"

#include <bit>

#include "runtime/channels/Channel.h"
#include "runtime/features/Properties.h"
#include "runtime/user/UserSid.h"

namespace vo {
namespace {

constexpr uint32_t kPsnBufferSize = 128;

HRESULT ShowHelpTopic(const wchar_t* topic, HWND window) noexcept {
  const ComPtr<IQkDataCollection2> payload = CreateUserCommand(kUserCmdShowHelpTopic);
  RETURN_HR_IF(E_OUTOFMEMORY, !payload);
  RETURN_IF_FAILED(
      SetQwordProperty(payload.Get(), kUserCmdIndexWindow, std::bit_cast<uint64_t>(window)));
  RETURN_HR_IF(E_OUTOFMEMORY, !payload->SetString(kUserCmdIndexHelpTopic, topic));
  ComPtr<IOrvBase> reply;
  RETURN_IF_FAILED(SendUserCommand(payload.Get(), reply));

  uint64_t viewer = 0;
  RETURN_IF_FAILED(
      GetQwordProperty(QueryDataCollection2(reply.Get()).Get(), kUserCmdIndexWindow, viewer));
  RETURN_LAST_ERROR_IF(viewer != 0 && !SetForegroundWindow(std::bit_cast<HWND>(viewer)));
  return S_OK;
}

}  // namespace

HRESULT GetUserCommandChannelName(std::wstring& name) noexcept {
  return Guarded(E_FAIL, [&]() -> HRESULT {
    const std::wstring sid = ReadTokenUserSid();
    RETURN_HR_IF(E_FAIL, sid.empty());
    name = Format(L"{}_{}", g_voUserCommandChannel, sid);
    return S_OK;
  });
}

ComPtr<IQkDataCollection2> CreateUserCommand(UserCommandId command) noexcept {
  ComPtr<IQkDataCollection2> payload = qk::CreateDataCollection();
  if (!payload || !payload->SetDword(kUserCmdIndexCommand, static_cast<uint32_t>(command))) {
    return nullptr;
  }
  return payload;
}

HRESULT SendUserCommand(const wchar_t* channelName, IQkDataCollection2* payload,
                        ComPtr<IOrvBase>& reply) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !channelName);
  TraceInfo(L"Sending a user command over {}", channelName);
  return SendChannelCommand(channelName, CMDSET_UserCommand, payload, reply.Put());
}

HRESULT SendUserCommand(IQkDataCollection2* payload, ComPtr<IOrvBase>& reply) noexcept {
  std::wstring channelName;
  RETURN_IF_FAILED(GetUserCommandChannelName(channelName));
  return SendUserCommand(channelName.c_str(), payload, reply);
}

HRESULT GetOnlineHelpUrl(const wchar_t* topic, std::wstring& url) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !topic);
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const ComPtr<IQkDataCollection2> payload = CreateUserCommand(kUserCmdGetHelpUrl);
    RETURN_HR_IF(E_OUTOFMEMORY, !payload || !payload->SetString(kUserCmdIndexHelpTopic, topic));
    ComPtr<IOrvBase> reply;
    RETURN_IF_FAILED(SendUserCommand(payload.Get(), reply));

    const ComPtr<IQkDataElement> text = Query<IQkDataElement>(reply);
    RETURN_HR_IF(E_FAIL, ViewOf(text).empty());
    url = ViewOf(text);
    return S_OK;
  });
}

void LaunchOnlineHelp(const wchar_t* topic, HWND window) noexcept {
  if (topic) TRACE_IF_FAILED(ShowHelpTopic(topic, window));
}

HRESULT GetProductPsn(std::wstring& psn) noexcept {
  psn.clear();
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const ComPtr<IQkDataCollection2> payload = CreateUserCommand(kUserCmdGetProductPsn);
    RETURN_HR_IF(E_OUTOFMEMORY, !payload);
    ComPtr<IOrvBase> reply;
    RETURN_IF_FAILED(SendUserCommand(payload.Get(), reply));

    const ComPtr<IQkDataCollection2> values = QueryDataCollection2(reply.Get());
    wchar_t text[kPsnBufferSize] = {};
    RETURN_HR_IF(E_FAIL, !values || !values->GetString(kUserCmdIndexPsn, text, kPsnBufferSize));
    psn = text;
    return S_OK;
  });
}

}  // namespace vo
