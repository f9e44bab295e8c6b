// Requests to the password manager's profile server. Each waits for its answer, and has the server
// started when it is not there; kChannelUnavailable says that this did not help.
#pragma once

#include "sdk/channels/ProfileServer.h"
#include "support/DataCollections.h"

namespace vo {

// A list with one IQkDataCollection2 for each profile. S_FALSE, and no list, without a reply.
[[nodiscard]] HRESULT GetProfileInfo(ComPtr<IQkDataCollection>& profiles) noexcept;

// The folder may hold path variables. Without a reply this succeeds and leaves `path` empty.
[[nodiscard]] HRESULT GetLocalDataPath(ComPtr<IQkDataElement>& path) noexcept;

[[nodiscard]] HRESULT StartSignIn() noexcept;

// Opens the password manager's main window.
[[nodiscard]] HRESULT LaunchMainUi() noexcept;

}  // namespace vo
