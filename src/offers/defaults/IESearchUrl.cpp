#include "offers/defaults/IESearchUrl.h"

#include "browsers/ie/IEOptionsHelper.h"
#include "browsers/ie/SearchScopes.h"
#include "offers/StoredValues.h"
#include "offers/defaults/ProductValues.h"
#include "offers/defaults/SafeSearchProvider.h"
#include "offers/pacing/OfferRecords.h"
#include "runtime/Failure.h"
#include "runtime/channels/UserCommands.h"
#include "runtime/resources/LocalizedResources.h"

namespace vo {
namespace {

enum class StringId : UINT {
  kPattern = 6190,
  kOneBoxEnding = 6196,
  kSearchBoxEnding = 6197,
};

// Up to this version, searching has a box of its own beside the address bar.
constexpr uint32_t kLastVersionWithSearchBox = 8;

// As the user-command service numbers them.
constexpr uint32_t kCurrentUserRoot = 1;
constexpr uint32_t kSetValueAction = 2;

std::wstring GetOrCreateBornDate() {
  const COfferRecords records;
  if (auto stored = records.GetBornDate(BrowserDefault::kSearchProvider)) return std::move(*stored);
  std::wstring today = BornDateOf(Now());
  TRACE_IF_FAILED(records.SetBornDate(BrowserDefault::kSearchProvider, today));
  return today;
}

// In protected mode the browser's process may not write there itself.
HRESULT WriteIESearchScopeUrl(const std::wstring& url) {
  const ComPtr<IQkDataCollection2> request = CreateUserCommand(kUserCmdWriteRegistryValue);
  const bool filled = request && request->SetDword(kUserCmdIndexRegistryRoot, kCurrentUserRoot) &&
                      request->SetString(kUserCmdIndexKeyPath, OwnSearchScopeKey().c_str()) &&
                      request->SetString(kUserCmdIndexValueName, L"URL") &&
                      request->SetDword(kUserCmdIndexRegistryAction, kSetValueAction) &&
                      request->SetString(kUserCmdIndexValueData, url.c_str()) &&
                      request->SetDword(kUserCmdIndexValueType, REG_SZ);
  RETURN_HR_IF(E_OUTOFMEMORY, !filled);
  ComPtr<IOrvBase> reply;
  RETURN_HR(SendUserCommand(request.Get(), reply));
}

HRESULT RefreshIESearchUrl() {
  const COfferRecords records;
  const std::wstring bornDate = BornDateOf(records.GetAcceptTime(BrowserDefault::kSearchProvider));
  TRACE_IF_FAILED(records.SetBornDate(BrowserDefault::kSearchProvider, bornDate));

  uint32_t major = 0;
  uint32_t minor = 0;
  TRACE_IF_FAILED(CIEOptionsHelper{}.GetIEVersion(major, minor));
  std::wstring url;
  RETURN_IF_FAILED(BuildIESearchUrl(LoadResourceString(StringId::kPattern), major, url));
  return WriteIESearchScopeUrl(url);
}

}  // namespace

HRESULT BuildIESearchUrl(std::wstring_view pattern, uint32_t majorVersion, std::wstring& url) {
  // The ending alone is no address to search with.
  RETURN_HR_IF(E_FAIL, pattern.empty());
  const StringId ending = majorVersion > kLastVersionWithSearchBox ? StringId::kOneBoxEnding
                                                                   : StringId::kSearchBoxEnding;
  url = FillProductValues(pattern, GetOrCreateBornDate()) + LoadResourceString(ending);
  return S_OK;
}

HRESULT RefreshIESearchUrlOnce(IBrowserWindow* browser) noexcept {
  const CSettingsKey key = OpenUserKey(CSettingsStore{}, CurrentUserKeyPaths().toolbar);
  RETURN_HR_IF(E_FAIL, !key);
  if (DwordOf(key, kDspLatestUrlIE)) return S_OK;

  if (IsSafeSearchDefault(browser)) TRACE_IF_FAILED(Guarded(E_OUTOFMEMORY, RefreshIESearchUrl));
  TRACE_IF_FAILED(key.WriteDword(kDspLatestUrlIE, 1));
  return S_OK;
}

}  // namespace vo
