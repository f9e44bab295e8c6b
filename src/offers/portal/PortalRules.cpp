#include "offers/portal/PortalRules.h"

namespace vo {
namespace {

void PlanDefault(const PortalSituation& situation, PortalItemState state, bool justTried,
                 const DefaultScripts& scripts, PageUpdate& update) {
  if (state == kItemOurs) {
    update.scripts.push_back(scripts.success);
  } else if (state == kItemNotSet && situation.defaultsProtected) {
    if (justTried) update.scripts.push_back(scripts.failure);
    update.scripts.push_back(scripts.offerHardenedChange);
    update.sequenceActive = true;
  } else if (state == kItemProtected && (justTried || situation.returned.afterEnableAll)) {
    update.scripts.push_back(scripts.failure);
  }
}

}  // namespace

PageUpdate PlanPageUpdate(const PortalSituation& situation) {
  const auto [homePage, search, keyvane] = situation.items;
  const PerDefault tried = situation.returned.afterInstalling;

  PageUpdate update{.fillQueryParams = homePage == kItemNotSet,
                    .sequenceActive = situation.sequenceActive};
  PlanDefault(situation, homePage, tried.homePage, kHomePageScripts, update);
  PlanDefault(situation, search, tried.search, kSearchScripts, update);
  if (keyvane == kItemOurs) update.scripts.push_back(L"keyvaneInstallSuccess");

  // The browser no longer asks about such a value: only the user can change it, in its options.
  if (homePage == kItemProtected || search == kItemProtected) update.sequenceActive = false;

  if (update.sequenceActive) {
    update.scripts.push_back(L"showIeEnableAllButton");
  } else if (homePage == kItemOurs && search == kItemOurs && keyvane == kItemOurs) {
    update.scripts.push_back(L"showProtectedText");
  }
  return update;
}

SequenceStep NextSequenceStep(const PortalItems& items, PerDefault requested) noexcept {
  using enum SequenceStep;
  if (items.homePage == kItemNotSet) return requested.homePage ? kInstallHomePage : kNothing;
  if (items.homePage == kItemReturned) return kShowHomePageSuccess;
  if (items.search == kItemNotSet) return requested.search ? kInstallSearch : kNothing;
  return items.keyvane == kItemNotSet ? kOpenKeyvane : kUpdatePage;
}

}  // namespace vo
