#pragma once

#include "controller/display/StateMgr.h"
#include "controller/extension/UIExtensionSrvc.h"
#include "controller/toolbar/ToolbarSite.h"
#include "sdk/host/BrowserWindow.h"
#include "sdk/host/Toolbar.h"
#include "sdk/host/UIHost.h"

namespace vo {

// What the toolbar of one window works with. Any part may be missing.
//
// A command works on a copy, because the window may be closed while a dialog's message loop runs.
// The copy keeps the site alive too; a site that has stopped answers nothing.
struct ToolbarContext {
  IToolbarSite* site = nullptr;
  ComPtr<IOrvBase> siteOwner;
  WindowId windowId = kNoWindowId;
  ComPtr<IUIHost> host;
  ComPtr<IBrowserWindow> browser;
  ComPtr<IToolbarDocument> document;
  ComPtr<CStateMgr> stateMgr;
  ComPtr<CUIExtensionSrvc> extension;
};

}  // namespace vo
