/*
 * Puts one window of the host on the screen as a native frame with three document views stacked in
 * it: address bar, toolbar and page. Input in a view passes through its listener to the tab or the
 * toolbar, which in turn call back into ShowPage and ShowToolbar. What the listeners leave in the
 * host's queue is run by a timer. The host and the window are held by reference and must outlive
 * the frame.
 */
#include "platform/host/desktop/BrowserFrame.h"

#include <stdexcept>

#include "support/Format.h"

namespace vo::standin {
namespace {

constexpr WindowClass kFrameClass{L"StandInBrowser"};
constexpr UINT_PTR kQueueTimer = 1;
constexpr SIZE kClientSize{1060, 740};
// The address bar's style sheet adds up to this: a body of 47px and a border of 1px.
constexpr int kAddressBarHeight = 48;
constexpr int kToolbarHeight = 45;

// The constructor fills %1 with the browser's mode. The ids are those that AddressBarListener and
// ShowPage look for.
constexpr std::wstring_view kAddressBar =
    LR"(<html><head><style>
body { display: flex; align-items: center; height: 47px; margin: 0; padding: 0 10px;
       border-bottom: 1px solid #c9ced6; background-color: #e4e7ec; color: #2b3038;
       font: 14px/20px "Segoe UI", "Liberation Sans", Arial, sans-serif; }
button { display: block; flex: none; padding: 5px 10px; border-radius: 6px; cursor: pointer; }
button:hover { background-color: #d3d8df; }
input { display: block; flex: 1 1 0; height: 30px; margin: 0 14px 0 8px; padding: 0 12px;
        border: 1px solid #c9ced6; border-radius: 6px; background-color: #fff; }
input:focus { border-color: #1a5fb4; }
span { display: block; flex: none; margin-right: 4px; color: #5f6670; font-size: 12px; }
</style></head><body>
<button id="back">Back</button><button id="reload">Reload</button><button id="home">Home</button>
<input type="text" id="address" placeholder="Type the address of a sample site"><span>%1</span>
</body></html>)";

// Each further window stands a little lower and to the right.
RECT BoundsOf(WindowId id) {
  constexpr int kPlaces = 4;
  // Ids 1, 2 and 3 are shifted by 0, 28 and 56 pixels; id 5 starts over at 0.
  const int offset = 28 * static_cast<int>((id - 1) % kPlaces);
  RECT bounds{0, 0, kClientSize.cx, kClientSize.cy};
  OffsetRect(&bounds, 80 + offset, 60 + offset);
  // Grows the rectangle by the borders and the caption, so that the client area keeps kClientSize.
  AdjustWindowRect(&bounds, WS_OVERLAPPEDWINDOW, FALSE);
  return bounds;
}

std::wstring_view IdOf(const NodePtr& element) { return AttributeOf(*element, L"id"); }

}  // namespace

std::wstring_view BrowserName(BrowserType type) noexcept {
  if (type == kBrowserTypeChrome) return L"Chrome";
  return type == kBrowserTypeFirefox ? L"Firefox" : L"Internet Explorer";
}

CBrowserFrame::CBrowserFrame(CHost& host, CHostWindow& window)
    : m_host{host},
      m_window{window},
      m_addressBar{
          FillTemplate(kAddressBar, {Format(L"{} mode", BrowserName(host.Profile().type))})} {
  if (FAILED(Create(kFrameClass, {.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  .bounds = BoundsOf(window.Id())}))) {
    throw std::runtime_error{"the browser's window cannot be made"};
  }
  m_addressBarView = MakeObject<CDocumentView>(Handle(), AddressBarListener());
  m_toolbarView = MakeObject<CDocumentView>(Handle(), ToolbarListener());
  m_pageView = MakeObject<CDocumentView>(Handle(), PageListener());
  LayOut();
  m_addressBarView->Show({.address = L"about:addressbar", .document = &m_addressBar});
  ShowToolbar();
  ShowPage();

  m_window.Browser().SetWindows(Handle(), PageView());
  // Hooked up after the first showing; from here on the toolbar and the tab ask for a new showing
  // themselves.
  m_window.Toolbar().SetLayoutListener([this] { ShowToolbar(); });
  m_window.Tab().SetPageListener([this] { ShowPage(); });
  SetTimer(Handle(), kQueueTimer, USER_TIMER_MINIMUM, nullptr);
  ShowWindow(Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(Handle());
}

// The callbacks capture this, so they are cleared before the views they draw into are closed.
CBrowserFrame::~CBrowserFrame() {
  m_window.Tab().SetPageListener(nullptr);
  m_window.Toolbar().SetLayoutListener(nullptr);
  m_window.Browser().SetWindows(nullptr, nullptr);
  for (const auto& view : {m_addressBarView, m_toolbarView, m_pageView}) view->Close();
}

LRESULT CBrowserFrame::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_TIMER: m_host.States().RunPending(); return 0;
    case WM_SIZE: LayOut(); return 0;
    // Closing only hides the frame: its handle and views stay until the destructor, and the timer
    // goes on.
    case WM_CLOSE: ShowWindow(window, SW_HIDE); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

ViewListener CBrowserFrame::AddressBarListener() {
  return {
      .onPress =
          [this](const NodePtr& button) {
            if (IdOf(button) == L"back") m_window.Tab().GoBack();
            if (IdOf(button) == L"reload") m_window.Tab().Reload();
            if (IdOf(button) == L"home") m_window.Tab().GoTo(kHomeLink);
          },
      .onFocus =
          [this](const NodePtr&, bool gained) {
            if (gained) m_window.Tab().Raise<IPopupDismissEvent>();
          },
      .onKey =
          [this](const NodePtr& element, UINT key, bool down) {
            const bool goes = IdOf(element) == L"address" && key == VK_RETURN && down;
            if (goes) GoToTypedAddress(Trim(AttributeOf(*element, L"value")));
            return goes;
          },
  };
}

ViewListener CBrowserFrame::ToolbarListener() {
  return {
      .onPress =
          [this](const NodePtr& element) {
            // The toolbar is addressed by element id, so a press on an element without one goes
            // nowhere.
            if (!IdOf(element).empty()) m_window.Toolbar().Raise(kToolbarClick, IdOf(element));
          },
      .onFocus =
          [this](const NodePtr& element, bool gained) {
            if (!IdOf(element).empty())
              m_window.Toolbar().Raise(gained ? kToolbarFocus : kToolbarBlur, IdOf(element));
          },
      .onKey =
          [this](const NodePtr& element, UINT key, bool down) {
            // Chrome tells of Enter only when it comes up.
            if (key == VK_RETURN && down && m_host.Profile().type == kBrowserTypeChrome)
              return false;
            // A negative state has the high bit set, which means that Alt is held down.
            const KeyStroke stroke{.key = key, .down = down, .auxFlag = GetKeyState(VK_MENU) < 0};
            return !IdOf(element).empty() && m_window.Toolbar().RaiseKey(IdOf(element), stroke);
          },
  };
}

ViewListener CBrowserFrame::PageListener() {
  return {.onPress = [this](const NodePtr& element) { m_window.Tab().Press(element); }};
}

void CBrowserFrame::GoToTypedAddress(std::wstring_view text) {
  if (text.empty()) return;
  const std::wstring_view path = Contains(text, L"/") ? L"" : L"/";
  m_window.Tab().GoTo(Contains(text, L":") ? std::wstring{text}
                                           : Format(L"https://{}{}", text, path));
  SetFocus(PageView());
}

void CBrowserFrame::LayOut() const noexcept {
  // WM_SIZE can arrive while Create still runs, before the views exist. The page's view is made
  // last, so its presence vouches for the other two.
  if (!m_pageView) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  constexpr int kPageTop = kAddressBarHeight + kToolbarHeight;
  MoveWindow(AddressBarView(), 0, 0, client.right, kAddressBarHeight, TRUE);
  MoveWindow(ToolbarView(), 0, kAddressBarHeight, client.right, kToolbarHeight, TRUE);
  // The page takes what the bars leave: with a client height of 740 it starts at 93 and is 647
  // high.
  MoveWindow(PageView(), 0, kPageTop, client.right, client.bottom - kPageTop, TRUE);
}

void CBrowserFrame::ShowToolbar() {
  m_toolbarView->Show({.address = L"about:toolbar", .document = &m_window.Toolbar().Document()});
}

void CBrowserFrame::ShowPage() {
  // The view is given a pointer to the page's document, so the earlier page is kept alive until
  // Show has moved on to the new one. From then on m_shownPage holds the current page.
  const ComPtr<CPage> earlier = std::exchange(m_shownPage, m_window.Tab().Page());
  // A block page takes its images from the library itself, as the toolbar does.
  m_pageView->Show({.address = m_shownPage->Url(),
                    .document = &m_shownPage->Document(),
                    .modules = m_window.Toolbar().Document().Modules(),
                    .siteStyleSheet = m_host.Web().StyleSheet()});
  m_addressBar.SetAttribute(*m_addressBar.FindById(L"address"), L"value", m_shownPage->Url());

  const std::wstring title = m_shownPage->Title();
  SetWindowTextW(Handle(),
                 Format(L"{} - Stand-in browser", title.empty() ? L"Blank page" : title).c_str());
}

}  // namespace vo::standin
