#include "platform/setup/InternetExplorer.h"

#include "platform/setup/Check.h"
#include "support/Files.h"
#include "support/RegistryKey.h"

namespace vo::standin {
namespace {

constexpr wchar_t kExplorerKey[] = LR"(Software\Microsoft\Internet Explorer)";
constexpr wchar_t kExampleScope[] = L"{E1000001-7F3C-4E21-9B6D-000000000001}";
constexpr wchar_t kExampleHook[] = L"{E1000002-7F3C-4E21-9B6D-000000000002}";

CRegistryKey CreateKey(HKEY root, const std::wstring& path, REGSAM view = 0) {
  CRegistryKey key;
  Check(key.Create(root, path.c_str(), KEY_WRITE | view), "creating Internet Explorer's key");
  return key;
}

void Write(const CRegistryKey& key, const wchar_t* name, const wchar_t* text) {
  Check(key.SetString(name, text), "writing Internet Explorer's settings");
}

}  // namespace

void SetUpInternetExplorer() {
  const CRegistryKey machine = CreateKey(HKEY_LOCAL_MACHINE, kExplorerKey, KEY_WOW64_32KEY);
  Write(machine, L"Version", L"9.11.9600.16428");
  Write(machine, L"svcVersion", L"11.0.9600.16428");

  if (CRegistryKey{}.Open(HKEY_CURRENT_USER, kSearchScopesKey) == ERROR_SUCCESS) return;
  const CRegistryKey scope =
      CreateKey(HKEY_CURRENT_USER, JoinPath(kSearchScopesKey, kExampleScope));
  Write(scope, L"DisplayName", L"Example Search");
  Write(scope, L"URL", L"https://search.example/?q={searchTerms}");
  Write(CreateKey(HKEY_CURRENT_USER, kSearchScopesKey), L"DefaultScope", kExampleScope);
  Write(CreateKey(HKEY_CURRENT_USER, JoinPath(kExplorerKey, L"URLSearchHooks")), kExampleHook, L"");
}

void ProtectInternetExplorerDefaults() {
  for (const wchar_t* setting : {L"DHP", L"DSP"}) {
    CreateKey(HKEY_CURRENT_USER, JoinPath(kProtectedDefaultsKey, setting));
  }
}

}  // namespace vo::standin
