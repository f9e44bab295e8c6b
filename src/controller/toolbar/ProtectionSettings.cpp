#include "controller/toolbar/ProtectionSettings.h"

#include "runtime/Failure.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"
#include "runtime/user/SettingsPassword.h"
#include "support/Files.h"

namespace vo {
namespace {

constexpr wchar_t kShowSettingsItemsValue[] = L"ShowSettingsItems";
constexpr wchar_t kInstallerShowSettingsItemsValue[] = L"ShowSettingsItemsInToolbar";

// The first reading takes over the installer's choice.
bool ReadShowSettingsItems() noexcept {
  const CSettingsStore store;
  CSettingsKey key;
  if (FAILED(store.OpenKey(kToolbarKey, key))) return true;

  uint32_t show = 1;
  if (key.GetDword(kShowSettingsItemsValue, show) == kSettingsValueMissing) {
    show = store.DwordOr(kInstallOptionsKey, kInstallerShowSettingsItemsValue, 1);
    key.WriteDword(kShowSettingsItemsValue, show);
  }
  return show == 1;
}

}  // namespace

HRESULT EnableWebProtection(HWND owner) {
  ComPtr<IKxCredStatus> password;
  RETURN_HR_IF(E_FAIL, FAILED(CreatePasswordLibObject(password)) || !password);
  const HRESULT prompted = password->PromptPassword(ThisModule(), owner, PasswordPrompt::kSettings);
  if (prompted == E_ABORT) {
    TraceInfo(L"The settings password was not given");
    return S_FALSE;
  }
  RETURN_IF_FAILED(prompted);

  // A failed write is answered, so that nobody is told that the protection is on.
  const CSettingsStore store;
  CSettingsKey key;
  RETURN_IF_FAILED(store.OpenKey(kWebProtectionKey, key));
  RETURN_IF_FAILED(key.WriteDword(kEnabledValue, 1));
  return S_OK;
}

bool ShouldShowSettingsItems() noexcept {
  static const bool show = ReadShowSettingsItems();
  return show;
}

}  // namespace vo
