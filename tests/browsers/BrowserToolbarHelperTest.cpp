#include "browsers/BrowserToolbarHelper.h"
#include "tests/browsers/UserTest.h"

namespace vo {
namespace {

class BrowserToolbarHelperTest : public UserTest {
 protected:
  static std::string ToolbarState(HRESULT expected = S_OK) {
    ChromeToolbarState state;
    EXPECT_EQ(GetChromeToolbarState(state), expected);
    return std::string{state.chromeInstalled ? "chrome" : ""} +
           (state.extensionInstalled ? " installed" : "") +
           (state.extensionEnabled ? " enabled" : "") + (state.toolbarVisible ? " visible" : "");
  }
};

TEST_F(BrowserToolbarHelperTest, EachStepOfChromesToolbarNeedsTheOneBefore) {
  Settings().SetDword(m_userKey, L"ChromeToolbarVisible", 1);
  Chrome().WriteExtensions({{kToolbarExtensionId}});
  EXPECT_EQ(ToolbarState(), "");
  Chrome().InstallChrome();
  EXPECT_EQ(ToolbarState(), "chrome installed enabled visible");

  Chrome().WriteExtensions({});
  EXPECT_EQ(ToolbarState(), "chrome");
  InstallToolbarExtension(false);
  EXPECT_EQ(ToolbarState(), "chrome installed");
  EXPECT_THAT(Traces(), testing::Contains(HasSubstr(L"Looking up Chrome's toolbar")));
  EXPECT_THAT(Traces().back(), HasSubstr(L"not enabled"));

  InstallToolbarExtension(true);
  Settings().SetDword(m_userKey, L"ChromeToolbarVisible", 2);
  EXPECT_EQ(ToolbarState(), "chrome installed enabled");
  Settings().DeleteValue(m_userKey, L"ChromeToolbarVisible");
  EXPECT_EQ(ToolbarState(), "chrome installed enabled");

  SetToolbarExtensionId(L"");
  EXPECT_EQ(ToolbarState(E_UNEXPECTED), "");
}

TEST_F(BrowserToolbarHelperTest, TheBrowserIsInFrontWhenItsProcessIsOrItCannotTell) {
  static HWND foreground;
  const standin::CImportPatch desktop{GetModuleHandleW(nullptr), "GetForegroundWindow",
                                      +[] { return foreground; }};
  const auto ownWindow = [] {
    return Unique<HWND, DestroyWindow>{
        CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
  };
  const auto top = ownWindow();
  const auto dialog = ownWindow();
  Window().Browser().SetWindows(top.Get(), top.Get());

  foreground = dialog.Get();
  EXPECT_TRUE(IsBrowserInForeground(&Window().Browser()));
  EXPECT_FALSE(IsBrowserInForeground(nullptr));

  foreground = GetDesktopWindow();
  EXPECT_FALSE(IsBrowserInForeground(&Window().Browser()));
  probe::Fail("host.GetTopWindow");
  EXPECT_TRUE(IsBrowserInForeground(&Window().Browser()));
}

}  // namespace
}  // namespace vo
