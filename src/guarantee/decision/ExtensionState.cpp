#include "guarantee/decision/ExtensionState.h"

#include <optional>

#include "browsers/chrome/ChromeProfile.h"
#include "runtime/Failure.h"
#include "runtime/host/HostServices.h"

namespace vo {
namespace {

std::optional<bool> AskHost(IUIHost* host, BGXExtensionFlag flag) noexcept {
  ComPtr<IBGXBrowserExtension> extension;
  if (FAILED(TRACE_IF_FAILED(RequireService(extension, host)))) return std::nullopt;
  bool value = false;
  if (FAILED(TRACE_IF_FAILED(extension->GetFlag(flag, &value)))) return std::nullopt;
  return value;
}

bool HasEnabledExtension(IUIHost* host) noexcept {
  if (const std::optional<bool> told = AskHost(host, kBGXExtFlagExtensionEnabled)) return *told;
  return IsExtensionEnabled(kSafeSearchExtensionId) ||
         IsExtensionEnabled(kSecondSafeSearchExtensionId);
}

bool OverridesNewTab(IUIHost* host) noexcept {
  const std::optional<bool> told = AskHost(host, kBGXExtFlagNewTabOverride);
  return told ? *told : IsOwnNewTabOverridePresent();
}

}  // namespace

BGXExtensionState GetExtensionState(IUIHost* host, BrowserType browser) noexcept {
  if (browser != kBrowserTypeChrome) return kBGXExtNone;
  const bool enabled = HasEnabledExtension(host);
  const bool newTab = OverridesNewTab(host);
  if (enabled != newTab) return kBGXExtOne;
  return enabled ? kBGXExtBoth : kBGXExtNone;
}

bool IsBGXGuaranteeAvailable(IUIHost* host) noexcept {
  return AskHost(host, kBGXExtFlagGuaranteeAvailable).value_or(false);
}

}  // namespace vo
