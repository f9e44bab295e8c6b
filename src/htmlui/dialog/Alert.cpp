#include "htmlui/dialog/Alert.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "htmlui/WindowQueries.h"
#include "htmlui/document/OrvHTMLDocumentImpl.h"
#include "runtime/Failure.h"
#include "runtime/product/ProductInfo.h"
#include "runtime/resources/MUIResourceLoader.h"
#include "support/Resources.h"

namespace vo {
namespace {

constexpr GUID IID_IAlertDlgDocument = MakeId(0xA1000006);
constexpr WORD kAlertTemplate = 5135;
constexpr wchar_t kAlertModuleFile[] = L"uiAlert.loc";

struct AlertTexts {
  std::wstring briefDescription;
  std::wstring windowTitle;
  std::wstring alertTitle;
};

// On its owner, if that can be seen, and in any case within the work area of the monitor.
void CenterWindow(HWND window) noexcept {
  HWND owner = GetWindow(window, GW_OWNER);
  const RECT own = WindowRectOf(window).value_or(RECT{});
  const std::optional<RECT> over =
      IsWindowVisible(owner) && !IsIconic(owner) ? WindowRectOf(owner) : std::nullopt;
  const RECT area = WorkAreaAt(CenterOf(over.value_or(own))).value_or(own);
  const POINT center = CenterOf(over.value_or(area));
  const LONG x = std::max(area.left, std::min(center.x - Width(own) / 2, area.right - Width(own)));
  const LONG y =
      std::max(area.top, std::min(center.y - Height(own) / 2, area.bottom - Height(own)));
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetClientSize(HWND window, SIZE size) noexcept {
  constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, kSizeOnly);
  RECT client{};
  GetClientRect(window, &client);
  const SIZE frame{size.cx - Width(client), size.cy - Height(client)};
  SetWindowPos(window, nullptr, 0, 0, size.cx + frame.cx, size.cy + frame.cy, kSizeOnly);
}

// A dialog of Windows whose client area is one view, and the document in that view.
class CAlertDlg final : public COrvHTMLDocumentImpl {
 public:
  CAlertDlg(AlertTexts texts, AlertMode mode) noexcept : m_texts{std::move(texts)}, m_mode{mode} {}

  AlertResult Run(HWND parent) noexcept;

  const wchar_t* GetUrl() noexcept override { return L"res://ALERTDLG.HTM"; }

 private:
  static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM,
                                          LPARAM lParam) noexcept;
  HRESULT OnInitDialog() noexcept;
  HRESULT OnClose() noexcept;
  void OnDestroy() noexcept;
  HRESULT End(AlertResult result) const noexcept;

  void* FindInterface(const GUID& iid) noexcept override;
  void BuildEventMap(COrvHtmlEventMap& map) override;
  HRESULT OnDocumentComplete() override;
  HRESULT OnKeyEvent(const KeyEvent& event, bool& handled) override;

  HRESULT InitTexts() const;
  HRESULT SetElementText(const char* id, const std::wstring& text) const noexcept;
  HRESULT ShowButtons() const noexcept;
  HRESULT SizeToContent() const;

  AlertTexts m_texts;
  AlertMode m_mode;
  HWND m_window = nullptr;
  ComPtr<IOrvHTMLView> m_view;
  bool m_hasDocument = false;
  bool m_isFilled = false;
};

AlertResult CAlertDlg::Run(HWND parent) noexcept {
  CMUIResourceLoader module{kAlertModuleFile};
  const CScopedResourceInstance registration{module.Module()};
  m_hasDocument = static_cast<bool>(registration);
  // Without its buttons a question could never be ended; a notice can still be closed.
  if (!m_hasDocument && m_mode == AlertMode::kYesNo) return AlertResult::kNotSetUp;
  return static_cast<AlertResult>(DialogBoxParamW(GetResourceInstance(),
                                                  MAKEINTRESOURCEW(kAlertTemplate), parent,
                                                  DialogProcedure, reinterpret_cast<LPARAM>(this)));
}

INT_PTR CALLBACK CAlertDlg::DialogProcedure(HWND window, UINT message, WPARAM,
                                            LPARAM lParam) noexcept {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
  auto* self = reinterpret_cast<CAlertDlg*>(GetWindowLongPtrW(window, DWLP_USER));
  switch (self ? message : WM_NULL) {
    case WM_INITDIALOG: {
      self->m_window = window;
      const HRESULT initialized = self->OnInitDialog();
      if (FAILED(initialized)) self->End(AlertResult::kNotSetUp);
      return initialized == S_OK;
    }
    case WM_CLOSE: self->OnClose(); return TRUE;
    case WM_DESTROY: self->OnDestroy(); return TRUE;
    default: return FALSE;
  }
}

HRESULT CAlertDlg::OnInitDialog() noexcept {
  if (!m_hasDocument) {
    TraceError(L"The alert shows without its document");
    return S_FALSE;
  }
  RECT client{};
  GetClientRect(m_window, &client);
  RETURN_IF_FAILED(CreateOrvHTMLView(m_view));
  RETURN_IF_FAILED(m_view->Attach(m_window, &client));
  RETURN_IF_FAILED(m_view->LoadDocument(this));
  RETURN_HR_IF(E_FAIL, !m_isFilled);

  CenterWindow(m_window);
  if (!SetForegroundWindow(m_window)) {
    TraceError(L"The alert was refused the foreground: error {}", GetLastError());
  }
  m_view->OnActivated();
  if (m_mode == AlertMode::kYesNo) {
    EnableMenuItem(GetSystemMenu(m_window, FALSE), SC_CLOSE, MF_GRAYED);
  }
  return S_OK;
}

HRESULT CAlertDlg::OnClose() noexcept {
  return m_mode == AlertMode::kYesNo ? S_OK : End(AlertResult::kClosed);
}

void CAlertDlg::OnDestroy() noexcept {
  if (const ComPtr<IOrvHTMLView> view = std::move(m_view)) view->Detach();
}

HRESULT CAlertDlg::End(AlertResult result) const noexcept {
  RETURN_LAST_ERROR_IF(!EndDialog(m_window, static_cast<INT_PTR>(result)));
  return S_OK;
}

void* CAlertDlg::FindInterface(const GUID& iid) noexcept {
  return COrvHTMLDocumentImpl::FindInterface(
      iid == IID_IAlertDlgDocument ? IID_IOrvHTMLDocumentHandler : iid);
}

void CAlertDlg::BuildEventMap(COrvHtmlEventMap& map) {
  map.AddEntry(kButtonClick, L"btn_ok", [this] { return End(AlertResult::kClosed); });
  map.AddEntry(kButtonClick, L"btn_yes", [this] { return End(AlertResult::kYes); });
  map.AddEntry(kButtonClick, L"btn_no", [this] { return End(AlertResult::kNo); });
}

HRESULT CAlertDlg::OnKeyEvent(const KeyEvent& event, bool& handled) {
  if (!event.sinking || event.key != VK_ESCAPE || !event.isKeyUp) return S_FALSE;
  handled = true;
  return OnClose();
}

HRESULT CAlertDlg::OnDocumentComplete() {
  RETURN_IF_FAILED(InitTexts());
  RETURN_IF_FAILED(ShowButtons());
  RETURN_IF_FAILED(SizeToContent());
  m_isFilled = true;
  return S_OK;
}

HRESULT CAlertDlg::InitTexts() const {
  SendMessageW(m_window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(GetProductIcon()));
  SetWindowTextW(m_window, m_texts.windowTitle.c_str());
  RETURN_IF_FAILED(SetElementText("alert_title", m_texts.alertTitle));
  return SetElementText("alert_brief_description", m_texts.briefDescription);
}

HRESULT CAlertDlg::SetElementText(const char* id, const std::wstring& text) const noexcept {
  const CElement element = FindElement(id);
  RETURN_HR_IF(E_FAIL, !element);
  return element.SetText(text);
}

HRESULT CAlertDlg::ShowButtons() const noexcept {
  const bool asks = m_mode == AlertMode::kYesNo;
  if (asks) {
    // A question whose buttons are not the two answers could end with neither: it is not shown.
    RETURN_IF_FAILED(FindElement("btn_ok").SetFlag("Hide", true));
    RETURN_IF_FAILED(FindElement("btn_no").SetFlag("Hide", false));
    RETURN_IF_FAILED(FindElement("btn_yes").SetFlag("Hide", false));
  }
  FindElement(asks ? "btn_yes" : "btn_ok").Focus();
  return S_OK;
}

HRESULT CAlertDlg::SizeToContent() const {
  const CElement alert = FindElement("PopupAlert");
  int width = _wtoi(alert.Attribute("dlgwidth").c_str());
  int height = _wtoi(alert.Attribute("dlgheight").c_str());
  if (width == 0) RETURN_IF_FAILED(m_view->GetPreferredWidth(&width));
  if (height == 0) RETURN_IF_FAILED(m_view->GetPreferredHeight(&height));
  // Not moved to a fixed point of the screen, which may lie off the owner's monitor: it is centred.
  SetClientSize(m_window, {width, height});
  RETURN_HR(m_view->SetPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE));
}

}  // namespace

AlertResult ShowAlert(HWND parent, std::wstring_view briefDescription,
                      std::wstring_view windowTitle, std::wstring_view alertTitle,
                      AlertMode mode) noexcept {
  const std::optional<AlertResult> result = Guarded(std::optional<AlertResult>{}, [&] {
    AlertTexts texts{std::wstring{briefDescription}, std::wstring{windowTitle},
                     std::wstring{alertTitle}};
    return std::optional{MakeObject<CAlertDlg>(std::move(texts), mode)->Run(parent)};
  });
  if (!result) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return result.value_or(AlertResult::kNotStarted);
}

}  // namespace vo
