// Finding out which of the portal's three items are the product's already.
#pragma once

#include "offers/portal/PortalRules.h"
#include "sdk/host/BrowserWindow.h"

namespace vo {

// These two leave alone an item whose finish page is waiting for an answer.
void ProbeHomePageState(IBrowserWindow* browser, PortalItems& items);
void ProbeSearchProviderState(IBrowserWindow* browser, PortalItems& items);

// Both of them, and then the password manager.
void RefreshItemStates(IBrowserWindow* browser, PortalItems& items);

}  // namespace vo
