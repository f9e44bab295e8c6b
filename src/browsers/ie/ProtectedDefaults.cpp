#include "browsers/ie/ProtectedDefaults.h"

#include <string>

#include "runtime/Failure.h"
#include "runtime/WebAddresses.h"
#include "support/Files.h"
#include "support/RegistryKey.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kStoreKey[] =
    LR"(Software\Microsoft\Internet Explorer\)"
    L"EUPP Protected - It is a violation of Windows Policy to modify. See aka.ms/browserpolicy";
constexpr size_t kLongestList = 1024;

// The store itself need not be readable, only the key of the one default.
bool OpenStore(BrowserDefault which, CRegistryKey& key) {
  const std::wstring path =
      JoinPath(kStoreKey, which == BrowserDefault::kHomePage ? L"DHP" : L"DSP");
  const LSTATUS status = key.Open(HKEY_CURRENT_USER, path.c_str());
  if (status == ERROR_FILE_NOT_FOUND) {
    TraceInfo(L"Internet Explorer's defaults are not protected");
    return false;
  }
  return SUCCEEDED(TRACE_IF_FAILED(HRESULT_FROM_WIN32(status)));
}

}  // namespace

bool IsIEDefaultsProtected() noexcept {
  return Guarded(false, [] {
    CRegistryKey key;
    return OpenStore(BrowserDefault::kHomePage, key);
  });
}

bool IsValueInProtectedStore(BrowserDefault which) {
  CRegistryKey key;
  if (!OpenStore(which, key)) return false;

  // RegGetValueW would supply the terminators whose lack marks a damaged list.
  std::wstring list(kLongestList, L'\0');
  DWORD type = REG_NONE;
  DWORD size = kLongestList * sizeof(wchar_t);
  const LSTATUS status = RegQueryValueExW(key.Get(), L"DoNotAskAgain", nullptr, &type,
                                          reinterpret_cast<BYTE*>(list.data()), &size);
  if (status != ERROR_SUCCESS || type != REG_MULTI_SZ) return false;
  list.resize(size / sizeof(wchar_t));
  if (!list.ends_with(std::wstring_view{L"\0\0", 2})) return false;

  std::erase(list, L'\0');
  return Contains(list, which == BrowserDefault::kHomePage ? kSearchSiteHost : kSearchPartnerHost);
}

}  // namespace vo
