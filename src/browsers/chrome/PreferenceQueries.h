// The questions that are put to the text of Chrome's preferences. Needs nothing of Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vo {

enum class ChromeExtensionState : uint32_t {
  kChromeExtStateNone = 0,  // the extension is listed without a state
  kChromeExtStateEnabled = 1,
  kChromeExtStateDisabledByUser = 2,
  kChromeExtStateDisabled = 3,
  kChromeExtStateNoPreferences = 5,
  kChromeExtStateUnrecognized = 7,
  kChromeExtStateNotInstalled = 8,
};
using enum ChromeExtensionState;

// Whether this is the one of the profile's files that holds the extensions' settings.
[[nodiscard]] bool IsPreferencesCandidate(std::wstring_view text) noexcept;

// Nothing when the extension is not listed.
[[nodiscard]] std::optional<std::wstring_view> GetExtensionBlockText(
    std::wstring_view text, std::wstring_view extensionId) noexcept;

[[nodiscard]] ChromeExtensionState ExtensionStateOf(std::wstring_view block);

// Laxer than ExtensionStateOf: any "1" in the state counts as enabled. Nothing without a state.
[[nodiscard]] std::optional<bool> IsDisabledIn(std::wstring_view block) noexcept;

// The name of the default provider follows the first icon within a few lines, so a file that is
// all one line never names it.
[[nodiscard]] bool NamesDefaultSearchProvider(std::wstring_view text,
                                              std::wstring_view name) noexcept;

// The first active override decides.
[[nodiscard]] bool HasOwnNewTabOverride(std::wstring_view text);

}  // namespace vo
