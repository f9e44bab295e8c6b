#include <fmt/format.h>

#include "platform/html/imaging/Png.h"
#include "support/Files.h"
#include "tests/htmlui/engine/EngineTest.h"

namespace vo::engine_test {
namespace {

using standin::CLiveDocument;
using standin::CWhenShown;

class EngineWindowOnDesktop : public EngineTest {
 protected:
  EngineWindowOnDesktop() {
    m_client->markup = R"(<body style="margin:0; width:240px; background:#0f0">
        <div id=box style="height:120px"><button id=ok>OK</button></div>)";
  }

  static std::pair<LONG, LONG> ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
  }

  ComPtr<IOrvHTMLWindow> m_window = m_engine.Create<IOrvHTMLWindow>(CLSID_OrvHTMLWindow);
  INT_PTR m_result = -1;
};

TEST_F(EngineWindowOnDesktop, ModalRunEndsWithTheHandlersResult) {
  m_client->onEvent = [&] { return FAILED(m_client->control->EndDialog(42)); };
  const CWhenShown user{L"test://page", [&](const CLiveDocument& dialog) {
                          EXPECT_EQ(FindWindowW(kOrvHTMLDialogClass, nullptr), dialog.TopWindow());
                          EXPECT_FALSE(IsWindowEnabled(m_parent.Get()));
                          EXPECT_TRUE(dialog.Click("ok"));
                        }};

  EXPECT_EQ(m_window->DoModal(Live().View(), m_client.Get(), &m_result), S_OK);
  EXPECT_EQ(m_result, 42);
  EXPECT_THAT(m_client->events, ElementsAre(L"8000 ok")) << "an ended dialog raises nothing";
  EXPECT_TRUE(IsWindowEnabled(m_parent.Get()));
  EXPECT_EQ(m_client->control->EndDialog(0), E_UNEXPECTED);
}

TEST_F(EngineWindowOnDesktop, RefusedOwnerLeavesRoomForASecondTry) {
  HWND gone = m_parent.Get();
  m_parent.Reset();
  EXPECT_EQ(m_window->DoModal(gone, m_client.Get(), &m_result), E_ACCESSDENIED);
  EXPECT_FALSE(m_client->control);

  const CWhenShown closesIt{L"test://page", [](const CLiveDocument&) {}};
  EXPECT_EQ(m_window->DoModal(GetDesktopWindow(), m_client.Get(), &m_result), S_OK);
  EXPECT_EQ(m_result, IDCANCEL);
}

TEST_F(EngineWindowOnDesktop, MissingDocumentLeavesNoWindow) {
  m_client->url = L"res://missing.html";
  EXPECT_HRESULT_FAILED(m_window->DoModal(nullptr, m_client.Get(), &m_result));
  EXPECT_EQ(FindWindowW(kOrvHTMLDialogClass, nullptr), nullptr);
}

TEST_F(EngineWindowOnDesktop, FollowsItsDocumentsSizeOnTheScreen) {
  HWND window = nullptr;
  ASSERT_EQ(m_window->Create(GetDesktopWindow(), m_client.Get(), &window), S_OK);
  EXPECT_EQ(ClientSize(window), std::pair(240L, 120L));
  EXPECT_FALSE(CLiveDocument::Find(L"test://page"));

  m_window->Show(SW_SHOW);
  const auto live = CLiveDocument::WaitFor(L"TEST://PAGE").value();
  live.Element("box")->SetAttribute("style", L"height:200px");
  standin::PumpMessages();
  EXPECT_EQ(ClientSize(window), std::pair(240L, 200L));

  const std::wstring file = JoinPath(m_sandbox.Layout().dataFolder, L"box.png");
  ASSERT_TRUE(standin::SaveScreenPng(live.ScreenRect("box").value(), file));
  std::string bytes;
  ASSERT_EQ(ReadFileBytes(file, bytes), S_OK);
  const standin::Pixel corner = standin::DecodePng(bytes).value().At(239, 199);
  EXPECT_EQ(RGB(corner.red, corner.green, corner.blue), RGB(0, 255, 0));

  m_window.Reset();
  EXPECT_FALSE(IsWindow(window));
}

TEST(LiveDocument, AWaitThatFindsNothingFailsNamingWhatItAwaitedAndWhere) {
  using namespace std::chrono_literals;
  const int line = __LINE__ + 1;
  const auto awaited = CLiveDocument::WaitFor(L"test://never", 20ms);
  EXPECT_FALSE(awaited);
  EXPECT_THAT([&] { std::ignore = awaited.value(); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq(fmt::format(
                  "EngineWindowTest.cpp:{}: waited 20 ms for a document at \"test://never\", "
                  "and none was shown",
                  line))));
}

}  // namespace
}  // namespace vo::engine_test
