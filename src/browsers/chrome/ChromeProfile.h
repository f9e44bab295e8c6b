// What the preference files of the user's default Chrome profile say. Each call reads them anew,
// on any thread; none writes to them. A profile without usable preferences is a failure.
#pragma once

#include <windows.h>

#include <string>

#include "browsers/chrome/ExtensionIds.h"
#include "browsers/chrome/PreferenceQueries.h"

namespace vo {

// `state` also tells the reason of a failure.
HRESULT GetChromeExtensionState(const wchar_t* extensionId, ChromeExtensionState& state) noexcept;

// `disabled` is true after every failure, as for an extension that is not installed.
HRESULT IsExtensionDisabled(const wchar_t* extensionId, bool& disabled) noexcept;
[[nodiscard]] bool IsExtensionEnabled(const wchar_t* extensionId) noexcept;

// Whether the id of the safe-search extension occurs anywhere, in any case.
HRESULT IsFixedExtensionIdPresent(bool& present) noexcept;

HRESULT IsOwnSearchProviderDefault(bool& isDefault) noexcept;

// Whether the new-tab page belongs to one of the product's home-page extensions.
[[nodiscard]] bool IsOwnNewTabOverridePresent() noexcept;

// The first "current_locale" at or after `position`, which is moved to it. The text keeps its JSON
// quotes. Finding none is no failure, and leaves `locale` alone.
HRESULT GetChromeCurrentLocale(std::wstring& locale, size_t& position) noexcept;

}  // namespace vo
