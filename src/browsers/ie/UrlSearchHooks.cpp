#include "browsers/ie/UrlSearchHooks.h"

#include "runtime/Failure.h"
#include "support/RegistryKey.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kHooksKey[] = LR"(Software\Microsoft\Internet Explorer\URLSearchHooks)";
constexpr DWORD kHookNameCapacity = 50;

std::vector<std::wstring> HooksIn(const CRegistryKey& key) {
  std::vector<std::wstring> hooks;
  for (DWORD index = 0;; ++index) {
    wchar_t name[kHookNameCapacity];
    DWORD length = ARRAYSIZE(name);
    DWORD type = REG_NONE;
    if (RegEnumValueW(key.Get(), index, name, &length, nullptr, &type, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      return hooks;
    }
    if (type == REG_SZ) hooks.emplace_back(name, length);
  }
}

}  // namespace

HRESULT ListUrlSearchHooks(std::vector<std::wstring>& hooks) {
  CRegistryKey key;
  RETURN_HR_IF(E_FAIL, key.Open(HKEY_CURRENT_USER, kHooksKey) != ERROR_SUCCESS);
  hooks = HooksIn(key);
  return S_OK;
}

HRESULT MoveUrlSearchHookToFront(const wchar_t* hook) {
  CRegistryKey key;
  RETURN_HR_IF(
      E_FAIL, key.Open(HKEY_CURRENT_USER, kHooksKey, KEY_QUERY_VALUE | KEY_WRITE) != ERROR_SUCCESS);
  // A hook that could not be written or moved is reported, not taken for done.
  RETURN_HR_IF(E_FAIL, key.SetString(hook, {}) != ERROR_SUCCESS);

  // A new value goes to the end. They are moved one by one, so that a failure cannot lose them all.
  for (const std::wstring& other : HooksIn(key)) {
    if (EqualsNoCase(other, hook)) continue;
    RETURN_HR_IF(E_FAIL, RegDeleteValueW(key.Get(), other.c_str()) != ERROR_SUCCESS);
    RETURN_HR_IF(E_FAIL, key.SetString(other.c_str(), {}) != ERROR_SUCCESS);
  }
  return S_OK;
}

}  // namespace vo
