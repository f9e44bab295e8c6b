#include "browsers/ie/IEOptionsHelper.h"

#include <cstdlib>
#include <string>

#include "runtime/Failure.h"
#include "support/RegistryKey.h"

namespace vo {
namespace {

constexpr wchar_t kMachineKey[] = LR"(SOFTWARE\Microsoft\Internet Explorer)";
constexpr wchar_t kTabbedBrowsingKey[] = LR"(Software\Microsoft\Internet Explorer\TabbedBrowsing)";
constexpr uint32_t kFirstVersionWithTabs = 7;

}  // namespace

HRESULT CIEOptionsHelper::GetIEVersion(uint32_t& major, uint32_t& minor) noexcept {
  const bool known = m_major != 0 || m_minor != 0;
  const HRESULT result = known ? S_OK : Guarded(E_FAIL, [&] { return ReadVersion(); });
  major = m_major;
  minor = m_minor;
  return result;
}

bool CIEOptionsHelper::IsNewTabPageShowOn() noexcept {
  uint32_t major = 0;
  uint32_t minor = 0;
  GetIEVersion(major, minor);
  if (major < kFirstVersionWithTabs) return true;

  CRegistryKey key;
  DWORD show = 0;
  return key.Open(HKEY_CURRENT_USER, kTabbedBrowsingKey) != ERROR_SUCCESS ||
         key.QueryDword(L"NewTabPageShow", show) != ERROR_SUCCESS || show == 1;
}

HRESULT CIEOptionsHelper::ReadVersion() {
  CRegistryKey key;
  RETURN_HR_IF(E_FAIL, key.Open(HKEY_LOCAL_MACHINE, kMachineKey, KEY_READ | KEY_WOW64_32KEY) !=
                           ERROR_SUCCESS);

  // From version 10 on, "Version" goes on beginning with 9.
  std::wstring version;
  RETURN_HR_IF(E_FAIL, key.QueryString(L"svcVersion", version) != ERROR_SUCCESS &&
                           key.QueryString(L"Version", version) != ERROR_SUCCESS);

  m_major = static_cast<uint32_t>(_wtol(version.c_str()));
  const size_t dot = version.find(L'.');
  RETURN_HR_IF(E_FAIL, dot == std::wstring::npos || dot + 1 == version.size());
  m_minor = static_cast<uint32_t>(_wtol(&version[dot + 1]));
  return S_OK;
}

}  // namespace vo
