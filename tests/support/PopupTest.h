#pragma once

#include "htmlui/popup/PopupClientBase.h"
#include "htmlui/popup/PopupWindowImpl.h"
#include "platform/common/StandIn.h"
#include "sdk/UIExtension.h"
#include "support/Files.h"
#include "tests/support/HostTest.h"
#include "tests/support/Popups.h"

namespace vo {

// What the layers below the controller need of its UI extension service: real pop-up windows, and
// the library's modules.
class CPopupService final : public standin::CStandIn<IUIExtensionSrvc> {
 public:
  explicit CPopupService(IUIHost& host) noexcept : m_host{host} {}

  HRESULT CreatePopupWindow(IPopupWindow** window) noexcept override {
    STANDIN_CALL("service.CreatePopupWindow");
    return CPopupWindowImpl::CreateInstance(window, &m_host);
  }
  HRESULT GetResourceInstance(bool localized, HMODULE* module) noexcept override {
    *module = localized ? GetLocalizedResourceModule() : ThisModule();
    return S_OK;
  }
  HRESULT GetResourceModule(bool, HMODULE* module) noexcept override {
    return GetResourceInstance(true, module);
  }

  HRESULT RegisterClient(HMODULE, IUIExtensionClient*, uint32_t, UIExtClientId*) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT UnregisterClient(UIExtClientId) noexcept override { return E_NOTIMPL; }
  HRESULT SetItem(UIExtClientId, uint32_t, const wchar_t*, uint8_t, uint32_t) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT RemoveItem(UIExtClientId, uint32_t) noexcept override { return E_NOTIMPL; }
  HRESULT SetClientValue(UIExtClientId, uint32_t) noexcept override { return E_NOTIMPL; }
  HRESULT SetToolbarStatus(UIExtClientId, RatingState, ToolbarStatusKind, const wchar_t*,
                           const wchar_t*, const wchar_t*) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT SetBlockPageModule(UIExtClientId, RatingState, const wchar_t*) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT SendEventWithPairs(uint32_t, uint32_t, INameValueEnumerator*, bool) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT SendEvent(uint32_t, uint32_t, bool) noexcept override { return E_NOTIMPL; }
  HRESULT OpenSiteReport(const wchar_t*, bool, bool) noexcept override { return E_NOTIMPL; }
  HRESULT ShowReportSiteDialog(const wchar_t*, RatingState) noexcept override { return E_NOTIMPL; }
  HRESULT BuildSiteReportUrl(const wchar_t*, BSTR*) noexcept override { return E_NOTIMPL; }
  IModuleLock* GetModuleLock() noexcept override { return nullptr; }
  void SetModuleLock(IModuleLock*) noexcept override {}
  FrameworkResult AttachModuleLock(IModuleLock*) noexcept override { return kFrameworkOk; }
  void Uninitialize() noexcept override {}

 private:
  IUIHost& m_host;
};

// A test of a pop-up's client, over a browser that is on the screen. Open the pop-up as the product
// does, then work its document as a user would:
//
//   const auto page = ShowPendingPopup();
//   ASSERT_TRUE(page.Click("Accept"));
//
// A pop-up that is still open at the end is closed; no hook may be left after that.
class PopupTest : public HostTest {
 protected:
  static constexpr RECT kAnchor{300, 100, 400, 130};

  explicit PopupTest(BrowserType browser = kBrowserTypeIE, const OwnResources& resources = {})
      : HostTest{kBrowserTypeIE, resources} {
    UseBrowser(browser);
  }

  ~PopupTest() override {
    DestroyWindow(FindPopupWindow());
    EXPECT_THAT(m_hooks.Types(), IsEmpty()) << "hooks are still set";
  }

  // Begins again with a new host, whose window also offers Service().
  void UseBrowser(BrowserType browser) {
    HostTest::UseBrowser(browser);
    m_screen.GiveTo(Window());
    m_service = MakeObject<CPopupService>(*UIHost());
    Host().Services().Add<IUIExtensionSrvc>(Service(), Window().Id());
  }

  [[nodiscard]] IUIExtensionSrvc* Service() const { return m_service.Get(); }
  [[nodiscard]] IBrowserWindow* Browser() { return &Window().Browser(); }

  // For a document of voUICtlr.loc, at kAnchor.
  [[nodiscard]] PopupRequest Request(const wchar_t* url, PopupKind kind,
                                     PopupAlignment alignment = kPopupAlignLeft) {
    return {GetLocalizedResourceModule(), Service(), Browser(), kAnchor, url, kind, alignment};
  }

  CBareBrowserWindows m_screen;
  CHookWatch m_hooks;

 private:
  ComPtr<CPopupService> m_service;
};

}  // namespace vo
