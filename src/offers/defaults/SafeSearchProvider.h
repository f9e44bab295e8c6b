// The product's search provider as the browser's default. Providers are told by their display
// names. Without a browser the answer is a failure, or false.
#pragma once

#include <string>

#include "sdk/host/BrowserWindow.h"

namespace vo {

// The localized name, or else the built-in one.
[[nodiscard]] std::wstring SafeSearchProviderName();

// A failure leaves `name` alone.
HRESULT GetDefaultProviderName(IBrowserWindow* browser, std::wstring& name) noexcept;

// False also while the product's name for it cannot be loaded.
[[nodiscard]] bool IsSafeSearchDefault(IBrowserWindow* browser) noexcept;

// For the user's click. The provider has to be installed; the one that it replaces is noted.
HRESULT SetSafeSearchDefault(IBrowserWindow* browser) noexcept;

}  // namespace vo
