#include "offers/portal/PortalProbes.h"

#include "browsers/ie/IEOptionsHelper.h"
#include "browsers/ie/ProtectedDefaults.h"
#include "offers/defaults/HomePage.h"
#include "offers/defaults/SafeSearchProvider.h"
#include "runtime/Failure.h"
#include "runtime/channels/ProfileServer.h"
#include "runtime/channels/ProfileService.h"
#include "runtime/settings/SettingsStore.h"

namespace vo {
namespace {

constexpr uint32_t kNoProfileState = 0;
constexpr uint32_t kFirstStateInUse = 2;
constexpr uint32_t kLastStateInUse = 3;

PortalItemState StateOf(BrowserDefault which, bool active) {
  if (active) return kItemOurs;
  return IsValueInProtectedStore(which) ? kItemProtected : kItemNotSet;
}

// The profile server is asked only where it runs: the question would otherwise have it started.
uint32_t GetKeyvaneState() noexcept {
  ComPtr<IQkDataCollection> profiles;
  if (!IsSettingsServiceReachable() ||
      TRACE_IF_FAILED(EnsureProfileService(/*checkOnly=*/true)) != S_OK ||
      FAILED(TRACE_IF_FAILED(GetProfileInfo(profiles))) || !profiles) {
    return kNoProfileState;
  }
  for (uint32_t index = 0; index < profiles->GetCount(); ++index) {
    const auto profile = GetCollectionItem(profiles.Get(), index);
    if (uint32_t state = 0; profile && profile->GetDword(kProfileIndexState, &state)) return state;
  }
  return kNoProfileState;
}

}  // namespace

void ProbeHomePageState(IBrowserWindow* browser, PortalItems& items) {
  if (items.homePage == kItemReturned) return;
  items.homePage = StateOf(BrowserDefault::kHomePage, IsHomePageOurs(kBrowserTypeIE, browser) &&
                                                          CIEOptionsHelper{}.IsNewTabPageShowOn());
}

void ProbeSearchProviderState(IBrowserWindow* browser, PortalItems& items) {
  if (items.search == kItemReturned) return;
  items.search = StateOf(BrowserDefault::kSearchProvider, IsSafeSearchDefault(browser));
}

void RefreshItemStates(IBrowserWindow* browser, PortalItems& items) {
  ProbeHomePageState(browser, items);
  ProbeSearchProviderState(browser, items);
  const uint32_t state = GetKeyvaneState();
  items.keyvane = state >= kFirstStateInUse && state <= kLastStateInUse ? kItemOurs : kItemNotSet;
}

}  // namespace vo
