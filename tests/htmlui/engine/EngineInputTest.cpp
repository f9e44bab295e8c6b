#include "platform/html/imaging/Surface.h"
#include "tests/htmlui/engine/EngineTest.h"

namespace vo::engine_test {
namespace {

using standin::PressKey;
using standin::TypeText;

class EngineInputOnDesktop : public EngineTest {
 protected:
  void Show(const std::string& body) {
    Load(body);
    ShowWindow(m_parent.Get(), SW_SHOW);
    SetForegroundWindow(m_parent.Get());
    standin::PumpMessages();
  }

  std::vector<std::wstring> Click(const char* element) {
    EXPECT_TRUE(Live().Click(element)) << element;
    return std::exchange(m_client->events, {});
  }

  [[nodiscard]] bool IsChecked(const char* element) const {
    UINT state = 0;
    Live().Element(element)->GetState(&state);
    return (state & orvhtml::kStateChecked) != 0;
  }
};

TEST_F(EngineInputOnDesktop, ClicksSinkAndThenBubble) {
  Show(R"(<button id=ok><b id=inner>OK</b></button> <a id=link href="res://x">link</a>
      <span links=button><a id=item>item</a></span> <i role=button>nameless</i>
      <button id=off disabled>off</button> <p id=text>text</p>
      <p>some words before <a id=wrapped>it<br>is</a></p>)");

  EXPECT_THAT(Click("inner"), ElementsAre(L"8000 ok", L"0 ok"));
  EXPECT_THAT(Click("link"), ElementsAre(L"8080 link", L"80 link"));
  EXPECT_THAT(Click("item"), ElementsAre(L"8000 item", L"0 item"));
  EXPECT_THAT(Click("i"), ElementsAre(L"8000 (null)", L"0 (null)"));
  EXPECT_THAT(Click("wrapped"), ElementsAre(L"8080 wrapped", L"80 wrapped"));
  EXPECT_THAT(Click("off"), IsEmpty());
  EXPECT_THAT(Click("text"), IsEmpty());

  m_client->onEvent = [] { return true; };
  EXPECT_THAT(Click("ok"), ElementsAre(L"8000 ok"));
}

TEST_F(EngineInputOnDesktop, CheckBoxesToggleAndRadioButtonsExcludeEachOther) {
  Show(R"(<input id=box type=checkbox><label id=label for=box>label</label>
      <input id=one type=radio name=g checked><input id=two type=radio name=g>)");

  EXPECT_THAT(Click("label"), ElementsAre(L"8002 box", L"2 box"));
  EXPECT_TRUE(IsChecked("box"));
  PressKey(VK_SPACE);
  EXPECT_FALSE(IsChecked("box"));

  Click("two");
  EXPECT_FALSE(IsChecked("one"));
  EXPECT_THAT(Click("two"), IsEmpty());
  EXPECT_TRUE(IsChecked("two"));
}

TEST_F(EngineInputOnDesktop, FieldIsEditedByCharacters) {
  Show("<input id=field value=old><button id=go default>Go</button>");
  const auto value = [&] { return Live().Attribute("field", "value"); };

  ASSERT_TRUE(Live().Type("field", L"a\U0001F600c"));
  EXPECT_EQ(value(), L"a\U0001F600c");
  PressKey(VK_LEFT);
  PressKey(VK_BACK);
  TypeText(L"b");
  PressKey(VK_HOME);
  PressKey(VK_DELETE);
  EXPECT_EQ(value(), L"bc");
  EXPECT_EQ(m_client->events.back(), L"4 field");

  Live().Element("field")->SetAttribute("value", L"set");
  m_client->onKey = [](UINT key) { return key == 'X'; };
  PressKey('X');
  PressKey('Y');
  EXPECT_EQ(value(), L"sety");

  PressKey(VK_RETURN);
  EXPECT_EQ(m_client->events.back(), L"0 go");
}

TEST_F(EngineInputOnDesktop, KeysReachTheDocumentOfAnActivatedParent) {
  Show("<button id=a>a</button><button style='display:none'>b</button><a id=c>c</a>");

  PressKey(VK_ESCAPE);
  EXPECT_THAT(m_client->keys, ElementsAre(L"27 down command 1", L"27 down command 0",
                                          L"27 up command 1", L"27 up command 0"));
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  PressKey(VK_TAB, VK_SHIFT);
  EXPECT_THAT(m_client->focus, ElementsAre(L"a", L"c", L"a", L"c"));

  Live().Element("a")->SetState(orvhtml::kStateFocus, orvhtml::kStateAll, true);
  PressKey(VK_RETURN);
  EXPECT_THAT(m_client->events, ElementsAre(L"8000 a", L"0 a"));
}

TEST_F(EngineInputOnDesktop, HandlerMayDropEverythingInsideAnEvent) {
  Show("<button id=close>close</button>");
  m_client->onEvent = [&] {
    m_parent.Reset();
    m_view.Reset();
    EXPECT_EQ(m_client->detachCount, 0) << "the handler is still running";
    return false;
  };
  EXPECT_THAT(Click("close"), ElementsAre(L"8000 close"));
  EXPECT_EQ(m_client->detachCount, 1);
}

TEST_F(EngineInputOnDesktop, RoundedCornersAreSmoothOrKeyedButNeverFringed) {
  constexpr COLORREF kKey = RGB(255, 0, 255);
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  constexpr COLORREF kBlue = RGB(0, 0, 255);
  constexpr int kRadius = 12;
  const auto cornerColours = [&] {
    RedrawWindow(Live().View(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const standin::CWindowDc dc{Live().View()};
    std::set<COLORREF> colours;
    for (int i = 0; i < kRadius * kRadius; ++i) {
      colours.insert(GetPixel(dc.Get(), i % kRadius, i / kRadius));
    }
    return colours;
  };
  Show("<div style='height:50px; border-radius:12px; background:#00f'></div>");
  EXPECT_THAT(cornerColours(), testing::AllOf(testing::IsSupersetOf({kWhite, kBlue}),
                                              testing::SizeIs(testing::Gt(5))));

  SetWindowLongW(m_parent.Get(), GWL_EXSTYLE, WS_EX_LAYERED);
  SetLayeredWindowAttributes(m_parent.Get(), kKey, 255, LWA_COLORKEY);
  EXPECT_THAT(cornerColours(), ElementsAre(kBlue, kKey));
}

}  // namespace
}  // namespace vo::engine_test
