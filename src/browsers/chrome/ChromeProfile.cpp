#include "browsers/chrome/ChromeProfile.h"

#include "browsers/SearchProviderImpl.h"
#include "browsers/chrome/PreferenceScanner.h"
#include "browsers/chrome/PreferencesFile.h"
#include "runtime/Failure.h"
#include "support/Text.h"

namespace vo {
namespace {

HRESULT ReadPreferences(PreferencesFile& file) {
  return FindChromePreferencesFile(file, IsPreferencesCandidate);
}

}  // namespace

HRESULT GetChromeExtensionState(const wchar_t* extensionId, ChromeExtensionState& state) noexcept {
  state = kChromeExtStateNone;
  RETURN_HR_IF(E_INVALIDARG, !extensionId);
  return Guarded(E_OUTOFMEMORY, [&] {
    PreferencesFile file;
    if (FAILED(ReadPreferences(file))) {
      state = kChromeExtStateNoPreferences;
    } else {
      const auto block = GetExtensionBlockText(file.text, extensionId);
      state = block ? ExtensionStateOf(*block) : kChromeExtStateNotInstalled;
    }
    TraceInfo(L"Extension {} has state {}", extensionId, static_cast<uint32_t>(state));

    // Traced above as information only: many a user has no Chrome profile.
    if (state == kChromeExtStateNoPreferences) return E_FAIL;
    RETURN_HR_IF(E_FAIL, state == kChromeExtStateNone);
    RETURN_HR_IF(*extensionId ? E_FAIL : E_INVALIDARG, state == kChromeExtStateNotInstalled);
    return S_OK;
  });
}

HRESULT IsExtensionDisabled(const wchar_t* extensionId, bool& disabled) noexcept {
  disabled = true;
  RETURN_HR_IF(E_INVALIDARG, ViewOf(extensionId).empty());
  return Guarded(E_OUTOFMEMORY, [&] {
    PreferencesFile file;
    RETURN_IF_FAILED(ReadPreferences(file));
    RETURN_IF_FAILED(CheckExclusiveAccess(file));
    const auto block = GetExtensionBlockText(file.text, extensionId);
    const auto answer = block ? IsDisabledIn(*block) : std::nullopt;
    RETURN_HR_IF(E_FAIL, !answer);
    disabled = *answer;
    TraceInfo(L"Extension {} is disabled: {}", extensionId, disabled);
    return S_OK;
  });
}

bool IsExtensionEnabled(const wchar_t* extensionId) noexcept {
  bool disabled = true;
  return SUCCEEDED(IsExtensionDisabled(extensionId, disabled)) && !disabled;
}

HRESULT IsFixedExtensionIdPresent(bool& present) noexcept {
  present = false;
  return Guarded(E_OUTOFMEMORY, [&] {
    PreferencesFile file;
    RETURN_HR_IF(E_FAIL, FAILED(ReadPreferences(file)));
    present = ContainsNoCase(file.text, kSafeSearchExtensionId);
    if (present) TraceInfo(L"Chrome's preferences name extension {}", kSafeSearchExtensionId);
    return S_OK;
  });
}

HRESULT IsOwnSearchProviderDefault(bool& isDefault) noexcept {
  isDefault = false;
  return Guarded(E_OUTOFMEMORY, [&] {
    PreferencesFile file;
    RETURN_IF_FAILED(ReadPreferences(file));
    isDefault = NamesDefaultSearchProvider(file.text, kOwnSearchProviderName);
    return S_OK;
  });
}

bool IsOwnNewTabOverridePresent() noexcept {
  return Guarded(false, [] {
    PreferencesFile file;
    return SUCCEEDED(FindChromePreferencesFile(file, HasOwnNewTabOverride));
  });
}

HRESULT GetChromeCurrentLocale(std::wstring& locale, size_t& position) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    PreferencesFile file;
    RETURN_IF_FAILED(ReadPreferences(file));
    RETURN_IF_FAILED(CheckExclusiveAccess(file));
    if (const auto value = GetMemberValue(file.text, L"current_locale", position)) locale = *value;
    TraceInfo(L"Chrome's locale is {}", locale);
    return S_OK;
  });
}

}  // namespace vo
