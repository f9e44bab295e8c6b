// What the portal page is told, and what the enable-all sequence does next.
#pragma once

#include <vector>

#include "offers/portal/PortalAddresses.h"

namespace vo {

enum class PortalItemState {
  kItemNotSet,
  kItemReturned,   // its finish page is waiting for an answer
  kItemDone,       // that page has been answered
  kItemOurs,       // the product's value is active
  kItemProtected,  // the product's value stands in the browser's protected store, but is not active
};
using enum PortalItemState;

struct PortalItems {
  PortalItemState homePage = kItemNotSet;
  PortalItemState search = kItemNotSet;
  PortalItemState keyvane = kItemNotSet;
};

// The page's script functions for one of the two defaults.
struct DefaultScripts {
  const wchar_t* success;
  const wchar_t* failure;
  const wchar_t* offerHardenedChange;
};

inline constexpr DefaultScripts kHomePageScripts{L"homePageInstallSuccess", L"homePageInstallFail",
                                                 L"homePageHardenedRegActivate"};
inline constexpr DefaultScripts kSearchScripts{L"defSearchInstallSuccess", L"defSearchInstallFail",
                                               L"defSearchHardenedRegActivate"};

struct PortalSituation {
  PortalItems items;
  PortalReturn returned;
  bool defaultsProtected = false;
  bool sequenceActive = false;
};

struct PageUpdate {
  bool fillQueryParams = false;
  std::vector<const wchar_t*> scripts;  // to be called in this order
  bool sequenceActive = false;          // and so the page offers to enable all
};

[[nodiscard]] PageUpdate PlanPageUpdate(const PortalSituation& situation);

enum class SequenceStep {
  kNothing,
  kInstallHomePage,
  kShowHomePageSuccess,
  kInstallSearch,
  kOpenKeyvane,
  kUpdatePage,
};

// The sequence waits at a default that the user has not asked to have changed.
[[nodiscard]] SequenceStep NextSequenceStep(const PortalItems& items,
                                            PerDefault requested) noexcept;

}  // namespace vo
