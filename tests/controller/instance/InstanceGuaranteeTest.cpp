#include "controller/UIControllerInstance.h"
#include "controller/instance/ClientLibraryMessage.h"
#include "tests/support/HostTest.h"

namespace vo {
namespace {

using InstanceGuarantee = HostTest;

TEST_F(InstanceGuarantee, TheSecondTryAddsTheButtonWithTheRatingOfThePageThatIsAlreadyThere) {
  UseBrowser(kBrowserTypeChrome);
  const auto instance = MakeObject<CUIControllerInstance>();
  EXPECT_EQ(instance->Initialize(Window().Id(), UIHost()), S_OK);
  Host().Web().SetVerdict(L"shop.example", {.guarantee = 7});
  Window().Visit(L"https://shop.example/");

  EXPECT_EQ(instance->OnStateChanged(kInstStateBGXEnable, 0), S_OK);
  EXPECT_FALSE(Window().Toolbar().HasControl(kControlShoppingGuarantee));

  Chrome().WriteExtensions({});
  EXPECT_EQ(instance->OnStateChanged(kInstStateBGXEnable, 0), S_OK);
  RunPending();
  EXPECT_EQ(Toolbar().Attribute(L"voTB_BGX", L"bgxRating"), L"7");
  EXPECT_THAT(probe::Records("host.AutoOffer"), ElementsAre(L"on"));
  instance->Uninitialize();
}

TEST_F(InstanceGuarantee, ThePageMessageGoesToAPageOfChromeThatAnswersIt) {
  const struct {
    BrowserType browser;
    bool proxy;
    HRESULT fault;
    HRESULT result;
    size_t sent;
  } pages[] = {
      {kBrowserTypeChrome, true, S_OK, S_OK, 1},
      {kBrowserTypeIE, true, S_OK, E_FAIL, 0},
      {kBrowserTypeFirefox, true, S_OK, E_FAIL, 0},
      {kBrowserTypeChrome, false, S_OK, E_INVALIDARG, 0},
      {kBrowserTypeChrome, true, E_ABORT, E_FAIL, 0},
      // The page took the message, but did not answer in time.
      {kBrowserTypeChrome, true, S_FALSE, E_FAIL, 0},
  };
  for (const auto& row : pages) {
    SCOPED_TRACE(testing::Message() << "row " << &row - pages);
    const auto& [browser, proxy, fault, result, sent] = row;
    UseBrowser(browser);
    Host().Profile().hasPageProxy = proxy;
    Window().Visit(L"https://shop.example/");
    CWindowServices window;
    window.id = Window().Id();
    window.host = UIHost();
    window.browser = &Window().Browser();
    if (fault != S_OK) probe::Fail("host.SendJsonMessage", {.result = fault});
    EXPECT_EQ(SendBGXClientLibraryMessage(window, Window().Tab().Page().Get(), L"", L"M-1"),
              result);
    EXPECT_EQ(SendBGXClientLibraryMessage(window, nullptr, L"", L"M-1"), E_INVALIDARG);
    probe::ClearFaults();
    const std::vector<std::wstring> messages = probe::TakeRecords("host.PageMessage");
    EXPECT_EQ(messages.size(), sent);
    if (sent) EXPECT_THAT(messages[0], HasSubstr(L"\"bgxData\":\"\","));
  }
}

}  // namespace
}  // namespace vo
