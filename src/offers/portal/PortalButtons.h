// The buttons of the portal's pages, which are known by their element ids.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "offers/portal/PortalAddresses.h"

namespace vo {

enum class PortalCommand {
  kPortalEnableSafeSearchNext,
  kPortalEnableHomePageOk,
  kPortalKeyvaneInstall,
  kPortalHomePageOptions,
  kPortalSearchOptions,
  kPortalHomePageInstall,
  kPortalSearchInstall,
  kPortalAddAllExtensions,
  kPortalOk,
  kPortalCancel,
  kPortalKeyvaneFinish,
};
using enum PortalCommand;

struct PortalButton {
  PortalCommand command;
  const wchar_t* id;
};

using PortalButtons = std::span<const PortalButton>;

[[nodiscard]] PortalButtons ButtonsOf(PortalPageType page) noexcept;

// By the whole id, in any case.
[[nodiscard]] std::optional<PortalCommand> FindCommand(PortalButtons buttons,
                                                       std::wstring_view id) noexcept;

}  // namespace vo
