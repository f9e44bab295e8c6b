#include "htmlui/WindowQueries.h"
#include "htmlui/dialog/Dpi.h"
#include "htmlui/dialog/Foreground.h"
#include "htmlui/dialog/ModalDialogDocument.h"
#include "htmlui/dialog/SystemMenu.h"
#include "support/Files.h"
#include "tests/htmlui/MarkupDocument.h"
#include "tests/support/Popups.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using standin::CLiveDocument;

TEST(DialogDpi, IsLoweredUntilALargeDialogFitsTheScreen) {
  const struct {
    Dpi dpi;
    SIZE screen;
    int expected;
  } cases[] = {
      {{96, 96}, {640, 480}, 96},      {{144, 144}, {1366, 768}, 122},
      {{144, 144}, {768, 1366}, 122},  {{144, 144}, {900, 880}, 108},
      {{144, 120}, {3840, 2160}, 120},
  };
  for (const auto& [dpi, screen, expected] : cases) {
    EXPECT_EQ(ClampDpi(dpi, screen), (Dpi{expected, expected})) << screen.cx;
  }
  const SIZE scaled = ScaleToDpi({640, 480}, {122, 122});
  EXPECT_EQ(scaled.cx, 813);
  EXPECT_EQ(scaled.cy, 610);
}

TEST(SystemMenu, OffersWhatTheWindowCanDoNow) {
  const struct {
    DWORD style;
    bool sizeable;
    std::vector<UINT> enabled;
  } cases[] = {
      {0, false, {SC_MOVE}},
      {WS_MINIMIZEBOX, true, {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}},
      {WS_MINIMIZEBOX | WS_MAXIMIZE, true, {SC_RESTORE, SC_MINIMIZE}},
      {WS_MINIMIZEBOX | WS_MINIMIZE, true, {SC_RESTORE, SC_MAXIMIZE}},
  };
  for (const auto& [style, sizeable, expected] : cases) {
    std::vector<UINT> enabled;
    for (const SystemMenuItem item : SystemMenuItems(style, sizeable)) {
      if (item.enabled) enabled.push_back(item.command);
    }
    EXPECT_EQ(enabled, expected) << style;
  }
}

TEST(SystemMenu, OpensFromItsButtonTowardsTheMiddleOfTheWindow) {
  const auto place = [](std::optional<RECT> button) {
    const auto [point, rightAligned] = PlaceSystemMenu({100, 50, 500, 350}, button);
    return std::tuple{point.x, point.y, rightAligned};
  };
  EXPECT_EQ(place(std::nullopt), std::tuple(100, 50, false));
  EXPECT_EQ(place(RECT{110, 60, 130, 80}), std::tuple(110, 60, false));
  EXPECT_EQ(place(RECT{470, 60, 490, 80}), std::tuple(490, 60, true));
}

constexpr char kControls[] =
    " style='margin: 0; width: 300px; height: 200px'><button id='sys_close'>X</button>"
    "<button id='sys_minimize'>_</button> <a id='maximize' href='#'>Max</a>"
    "<widget id='sys_command' role='button' style='display: block'>Menu</widget>";

class FramelessDialogOnDesktop : public ProductTest {
 protected:
  ~FramelessDialogOnDesktop() override {
    if (m_window) m_window->Close();
  }

  CLiveDocument Open(const std::string& bodyAttributes, HWND parent = nullptr) {
    if (m_window) m_window->Close();
    const auto document = MakeObject<CMarkupDocument<ui::CFramelessDialogDocumentImpl>>(
        "<html><body " + bodyAttributes + kControls);
    EXPECT_HRESULT_SUCCEEDED(CreateOrvHTMLWindow(m_window));
    EXPECT_EQ(m_window->Create(parent, document.Get(), &m_handle), S_OK);
    m_window->Show(SW_SHOW);
    return CLiveDocument{GetWindow(m_handle, GW_CHILD)};
  }

  [[nodiscard]] std::pair<LONG, LONG> ClientSize() const {
    RECT client{};
    GetClientRect(m_handle, &client);
    return {client.right, client.bottom};
  }

  ComPtr<IOrvHTMLWindow> m_window;
  HWND m_handle = nullptr;
};

TEST_F(FramelessDialogOnDesktop, IsAllDocumentAndItsCloseButtonDoesNothingByItself) {
  const CLiveDocument page = Open("sizeable");
  EXPECT_EQ(ClientSize(), std::pair(300L, 200L));
  EXPECT_EQ(Width(WindowRectOf(m_handle).value()), 300);
  EXPECT_FALSE(HasStyle(m_handle, WS_CAPTION));
  EXPECT_TRUE(HasStyle(m_handle, WS_THICKFRAME));
  EXPECT_EQ(page.Attribute("body", "role"), L"draggable");
  EXPECT_EQ(page.Attribute("body", "sizeable"), L"initialized");

  SetWindowPos(m_handle, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(ClientSize(), std::pair(300L, 200L));
  ASSERT_TRUE(page.Click("sys_close"));
  EXPECT_TRUE(page.IsOpen());

  probe::Fail("ORVHTML.GetPreferredWidth");
  probe::Fail("ORVHTML.GetPreferredHeight");
  Open("");
  EXPECT_EQ(ClientSize(), std::pair(640L, 480L));
  EXPECT_FALSE(HasStyle(m_handle, WS_THICKFRAME));
}

TEST_F(FramelessDialogOnDesktop, MayBeMinimizedOnlyAloneOrOverTheProductsHiddenWindows) {
  const struct {
    const wchar_t* parentClass;
    const char* attribute;
    std::optional<std::wstring> noMinimize;
    bool hasTaskbarButton;
  } cases[] = {
      {nullptr, "", std::nullopt, true},
      {L"WQN.Tray2", "", std::nullopt, true},
      {L"{B1000090-7F3C-4E21-9B6D-000000000090}", "", std::nullopt, true},
      {L"Browser", "", L"1", true},
      {nullptr, "nominimize='yes'", L"yes", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    std::optional<CPlainWindow> parent;
    if (row.parentClass) parent.emplace(row.parentClass, WindowOptions{.style = WS_POPUP});
    const CLiveDocument page = Open(row.attribute, parent ? parent->Handle() : nullptr);
    EXPECT_EQ(page.Attribute("body", "nominimize"), row.noMinimize);
    EXPECT_EQ(HasExtendedStyle(m_handle, WS_EX_APPWINDOW), row.hasTaskbarButton);
  }
}

TEST_F(FramelessDialogOnDesktop, ItsDrawnButtonsMaximizeRestoreAndMinimizeIt) {
  const CLiveDocument page = Open("sizeable");
  ASSERT_TRUE(page.Click("maximize"));
  EXPECT_TRUE(IsZoomed(m_handle));
  EXPECT_EQ(page.Attribute("body", "max_buttons"), L"1");
  ASSERT_TRUE(page.Click("maximize"));
  EXPECT_EQ(ClientSize(), std::pair(300L, 200L));
  EXPECT_EQ(page.Attribute("body", "max_buttons"), std::nullopt);

  ASSERT_TRUE(page.Click("sys_minimize"));
  EXPECT_TRUE(IsIconic(m_handle));
  EXPECT_FALSE(HasStyle(m_handle, WS_SYSMENU));
  EXPECT_TRUE(BringWindowToFront(m_handle));
  EXPECT_FALSE(IsIconic(m_handle));
  EXPECT_FALSE(HasStyle(m_handle, WS_CAPTION));
  EXPECT_TRUE(HasStyle(m_handle, WS_SYSMENU));
}

TEST_F(FramelessDialogOnDesktop, ItsMenuButtonOpensTheSystemMenuAndCarriesOutTheChoice) {
  static POINT s_menuPoint;
  const auto chooseMaximize = +[](HMENU menu, UINT, int x, int y, HWND, TPMPARAMS*) -> BOOL {
    EXPECT_FALSE(GetMenuState(menu, SC_SIZE, 0) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu, SC_RESTORE, 0) & MF_GRAYED);
    s_menuPoint = {x, y};
    return SC_MAXIMIZE;
  };
  const standin::CImportPatch patch{ThisModule(), "TrackPopupMenuEx", chooseMaximize};
  const CLiveDocument page = Open("sizeable");
  const RECT button = page.ScreenRect("sys_command").value();
  ASSERT_TRUE(page.Click("sys_command"));
  EXPECT_EQ(s_menuPoint.x, button.left);
  EXPECT_EQ(s_menuPoint.y, button.top);
  EXPECT_TRUE(IsZoomed(m_handle));
}

class CClosableDialog final : public CMarkupDocument<ui::CModalDialogDocument> {
 public:
  CClosableDialog() : CMarkupDocument{std::string{"<html><body"} + kControls} {}

 private:
  HRESULT OnClose() override { return EndDialog(); }
};

class ModalDialogOnDesktop : public ProductTest {
 protected:
  // Answers the window's extended style too, or 0 when none appeared.
  std::pair<HRESULT, LONG> RunAndClose(HWND owner, HWND secondOwner) {
    LONG style = 0;
    const standin::CWhenShown user{L"test://page", [&](const CLiveDocument& page) {
                                     style = GetWindowLongW(page.TopWindow(), GWL_EXSTYLE);
                                     EXPECT_TRUE(page.Click("sys_close"));
                                     EXPECT_FALSE(page.IsOpen());
                                   }};
    const HRESULT result = MakeObject<CClosableDialog>()->RunModal(owner, secondOwner);
    EXPECT_EQ(user.HasRun(), SUCCEEDED(result));
    return {result, style & (WS_EX_TOPMOST | WS_EX_APPWINDOW)};
  }

  CBareBrowserWindows m_browser;
};

TEST_F(ModalDialogOnDesktop, RunsTopmostOverTheSecondOwnerOnlyWhenTheFirstIsRefused) {
  HWND gone = CPlainWindow{L"Gone", {}}.Handle();
  EXPECT_EQ(RunAndClose(m_browser.Top(), GetDesktopWindow()), std::pair(S_OK, 0L));
  EXPECT_EQ(RunAndClose(gone, GetDesktopWindow()), std::pair(S_OK, LONG{WS_EX_TOPMOST}));
  EXPECT_EQ(RunAndClose(gone, nullptr).first, E_ACCESSDENIED);

  probe::Fail("ORVHTML.LoadDocument", {.result = E_ABORT, .times = 1});
  EXPECT_EQ(RunAndClose(m_browser.Top(), GetDesktopWindow()).first, E_ABORT);
}

}  // namespace
}  // namespace vo
