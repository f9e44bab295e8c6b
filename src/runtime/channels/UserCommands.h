// Requests to the user-command service. They share no state, and wait for their answer.
#pragma once

#include <string>

#include "sdk/channels/UserCommands.h"
#include "support/DataCollections.h"

namespace vo {

// The channel of the user whom the thread acts for.
[[nodiscard]] HRESULT GetUserCommandChannelName(std::wstring& name) noexcept;

// A payload that names the command and holds nothing else yet. Empty when out of memory.
[[nodiscard]] ComPtr<IQkDataCollection2> CreateUserCommand(UserCommandId command) noexcept;

[[nodiscard]] HRESULT SendUserCommand(const wchar_t* channelName, IQkDataCollection2* payload,
                                      ComPtr<IOrvBase>& reply) noexcept;

// The same, over the channel of GetUserCommandChannelName.
[[nodiscard]] HRESULT SendUserCommand(IQkDataCollection2* payload,
                                      ComPtr<IOrvBase>& reply) noexcept;

// Leaves `url` alone on failure.
[[nodiscard]] HRESULT GetOnlineHelpUrl(const wchar_t* topic, std::wstring& url) noexcept;

// Opens the topic in the product's help viewer, and brings that to the front.
void LaunchOnlineHelp(const wchar_t* topic, HWND window) noexcept;

// The product's serial number, as its web pages receive it. Empty on failure.
[[nodiscard]] HRESULT GetProductPsn(std::wstring& psn) noexcept;

}  // namespace vo
