#include "offers/settings/ToolbarSettingsUICtrlImpl.h"

#include "htmlui/WindowQueries.h"
#include "htmlui/dialog/Dpi.h"
#include "runtime/Failure.h"
#include "runtime/host/BrowserWindows.h"
#include "runtime/host/ControlDocuments.h"
#include "runtime/host/HostServices.h"
#include "runtime/host/ToolbarElements.h"
#include "runtime/resources/LocalizedResources.h"
#include "sdk/UIExtension.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kButtonId[] = L"voTB_Settings";

constexpr ControlDocuments kDocuments{.ie = L"ToolbarSettings.html",
                                      .ieSecond = L"ToolbarSettings.html",
                                      .firefox = L"ToolbarSettings_FF.xul",
                                      .chrome = L"ToolbarSettingsChrome.html"};

constexpr int kEnlargedDpi = 120;
constexpr LONG kEnlargedAnchorLift = 7;

}  // namespace

RECT SettingsPopupAnchor(const std::optional<RECT>& button, const std::optional<RECT>& window,
                         int windowDpi) noexcept {
  RECT anchor{};
  if (button) {
    anchor = *button;
  } else if (window) {
    anchor = {window->left, window->top, window->right, window->top + 1};
  }
  if (windowDpi == kEnlargedDpi) anchor.bottom -= kEnlargedAnchorLift;
  return anchor;
}

HRESULT CToolbarSettingsUICtrlImpl::CreateInstance(ComPtr<CToolbarSettingsUICtrlImpl>& out,
                                                   WindowId windowId, IUIHost* host) noexcept {
  RETURN_HR_IF(E_INVALIDARG, windowId == 0 || !host);
  return Guarded(E_OUTOFMEMORY, [&] {
    auto control = MakeObject<CToolbarSettingsUICtrlImpl>();
    RETURN_IF_FAILED(control->Initialize(windowId, host));
    out = std::move(control);
    return S_OK;
  });
}

HRESULT CToolbarSettingsUICtrlImpl::Initialize(WindowId windowId, IUIHost* host) {
  m_windowId = windowId;
  m_host = host;
  RETURN_HR_IF(E_FAIL, FAILED(RequireWindowService(m_toolbarDocument, host, windowId)));
  RETURN_HR_IF(E_FAIL, FAILED(RequireWindowService(m_browserWindow, host, windowId)));
  m_settingsPopup = MakeObject<CPopupSettings>();

  // Last, so that no failure leaves the toolbar with a control that nobody will unregister.
  RETURN_HR_IF(E_FAIL, FAILED(m_toolbarDocument->RegisterControl(kControlSettings, this)));
  return S_OK;
}

void CToolbarSettingsUICtrlImpl::Uninitialize() noexcept {
  Run([&] { m_rundown.Begin(); });
}

void CToolbarSettingsUICtrlImpl::TearDown() noexcept {
  if (const auto toolbar = std::move(m_toolbarDocument)) {
    TRACE_IF_FAILED(toolbar->UnregisterControl(this));
  }
  m_host.Reset();
  m_browserWindow.Reset();
  if (const auto popup = std::move(m_settingsPopup)) {
    popup->Close(/*onlyIfOpen=*/false, /*restoreFocus=*/true);
  }
  m_windowId = kNoWindowId;
}

HRESULT CToolbarSettingsUICtrlImpl::GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule,
                                                 HMODULE* ownModule, BSTR* document,
                                                 BSTR* secondDocument) noexcept {
  RETURN_HR_IF(E_FAIL, !GetLocalizedResourceModule());
  return GiveControlDocuments(kDocuments, kind, resourceModule, ownModule, document,
                              secondDocument);
}

HRESULT CToolbarSettingsUICtrlImpl::OnElementEvent(ToolbarEventCode code, const wchar_t* elementId,
                                                   IToolbarElement*, IOrvBase*, bool*) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !elementId);
  if (code == kToolbarClick && StartsWithNoCase(elementId, kButtonId)) {
    Run([&] { ShowSettingsPopup(); });
  }
  return S_OK;
}

HRESULT CToolbarSettingsUICtrlImpl::ShowSettingsPopup() noexcept {
  // Making a window runs the browser's code, which may uninitialize us.
  const ComPtr<IBrowserWindow> browser = m_browserWindow;
  const ComPtr<CPopupSettings> popup = m_settingsPopup;
  RETURN_HR_IF(E_FAIL, !browser || !popup);

  HWND owner = OwnerWindowOf(browser.Get());
  // The monitor that the browser is on, rather than the screen as a whole: on a desktop of mixed
  // monitors only it tells how large the button is drawn.
  const RECT anchor = SettingsPopupAnchor(ToolbarElementRect(m_toolbarDocument.Get(), kButtonId),
                                          WindowRectOf(owner), GetWindowDpi(owner).x);
  ComPtr<IUIExtensionSrvc> service;
  RETURN_IF_FAILED(RequireWindowService(service, m_host.Get(), m_windowId));
  RETURN_IF_FAILED(popup->Create({.module = GetLocalizedResourceModule(),
                                  .service = service.Get(),
                                  .browser = browser.Get(),
                                  .anchor = anchor,
                                  .url = CPopupSettings::GetDocumentUrl(),
                                  .kind = kPopupKindToolbarPanel,
                                  .alignment = kPopupAlignLeft,
                                  .offsetY = 1,
                                  .offsetX = 5}));
  RETURN_HR(popup->LoadDocument());
}

}  // namespace vo
