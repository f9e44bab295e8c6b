#include <regex>

#include "tests/htmlui/engine/EngineTest.h"

namespace vo::engine_test {
namespace {

class EngineDocument : public EngineTest {
 protected:
  [[nodiscard]] std::pair<int, int> PreferredSize() const {
    std::pair size{-1, -1};
    m_view->GetPreferredWidth(&size.first);
    m_view->GetPreferredHeight(&size.second);
    return size;
  }
};

TEST_F(EngineDocument, FindsByIdFirstAndThenBySelector) {
  m_client->markup = R"(<body name=body sizeable><p name=paragraph></p><b name=bold id=p></b>
      <div name=box id=Box><widget name=menu id=sys_command></widget></div>)";
  ASSERT_EQ(m_view->LoadDocument(m_client.Get()), S_OK);

  const std::pair<const char*, const wchar_t*> cases[] = {
      {"p", L"bold"},
      {"Box", L"box"},
      {"div", L"box"},
      {"html>body", L"body"},
      {"html>body[sizeable]", L"body"},
      {"html>body:not([nominimize])", L"body"},
      {"widget#sys_command", L"menu"},
      {"html>body:not([sizeable])", L"none"},
      {"missing", L"none"},
      {"", L"none"},
  };
  for (const auto& [selector, name] : cases) {
    EXPECT_EQ(Live().Attribute(selector, "name").value_or(L"none"), name) << selector;
  }

  ComPtr<orvhtml::IElement> found;
  EXPECT_EQ(Live().Element("Box")->FindFirstElement("sys_command", found.Put()), S_OK);
  EXPECT_TRUE(found);
  EXPECT_EQ(Live().Element("Box")->FindFirstElement("div", found.Put()), S_OK);
  EXPECT_FALSE(found) << "an element is not its own descendant";
}

TEST_F(EngineDocument, TextIsNeverReadAsMarkup) {
  Load("<div id=box>old</div>");
  const auto box = Live().Element("box");

  const std::wstring text = L"<b id=x>1 &amp; \U0001F600</b> https://a-very-long-address.example/é";
  EXPECT_EQ(box->SetText(text.data(), text.size()), S_OK);
  EXPECT_EQ(Live().Text("box"), text);
  EXPECT_FALSE(Live().Element("x"));

  const std::string_view markup = "<b id=x>1 &amp; 2</b><br>3<i style='display:none'>4</i>";
  EXPECT_EQ(box->SetHtmlUtf8(markup.data(), markup.size()), S_OK);
  EXPECT_EQ(Live().Text("box"), L"1 & 2 3");
  EXPECT_TRUE(Live().Shows("x"));

  EXPECT_EQ(box->SetTextUtf8(nullptr, 0), S_OK);
  EXPECT_EQ(Live().Text("box"), L"");
}

TEST_F(EngineDocument, SizesAndRectanglesFollowAttributes) {
  Load(R"(<style>
      body { width: 200px } div { height: 30px } [hide="1"] { display: none }
      #second { margin-left: 10px; border: 2px solid }
    </style><div id=first></div><div id=second></div>)");
  const auto secondRect = [&] {
    RECT rect{};
    Live().Element("second")->GetRect(&rect, orvhtml::ElementBox::kBorderInView);
    return std::array{rect.left, rect.top, rect.right, rect.bottom};
  };
  EXPECT_EQ(PreferredSize(), std::pair(200, 64));
  EXPECT_THAT(secondRect(), ElementsAre(10, 30, 200, 64));

  Live().Element("first")->SetAttributeInt("Hide", 1);
  EXPECT_EQ(PreferredSize(), std::pair(200, 34));
  EXPECT_THAT(secondRect(), ElementsAre(10, 0, 200, 34));
  EXPECT_FALSE(Live().Shows("first"));

  Live().Element("first")->RemoveAttribute("HIDE");
  EXPECT_EQ(Live().Attribute("first", "hide"), std::nullopt);
  EXPECT_EQ(PreferredSize(), std::pair(200, 64));
}

TEST_F(EngineDocument, IsShownWithoutWhatCannotBeLoaded) {
  Load(R"(<img id=mark src="res://mark.png"><img src="res://no.png"><img src="file://c:/a.png">)");

  const RECT mark = Live().ScreenRect("mark").value();
  EXPECT_EQ(mark.right - mark.left, 96);
  EXPECT_THAT(
      m_client->failedLoads,
      ElementsAre(std::pair{L"file://c:/a.png", E_ACCESSDENIED},
                  std::pair{L"res://no.png", HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND)}));
}

TEST_F(EngineDocument, ReloadKeepsTheHandlerAndEndsTheOldElements) {
  Load("<p id=old></p>");
  const auto old = Live().Element("old");
  Load("<p id=new></p>");
  EXPECT_EQ(m_client->detachCount, 0);
  EXPECT_EQ(old->SetAttribute("a", L"b"), E_UNEXPECTED);
  EXPECT_TRUE(Live().Element("new"));

  m_client->url = L"res://missing.html";
  EXPECT_HRESULT_FAILED(m_view->LoadDocument(m_client.Get()));
  EXPECT_EQ(m_client->detachCount, 1);
  EXPECT_FALSE(m_client->document);
}

TEST_F(EngineDocument, EveryImageOfTheStyleSheetIsInTheLibrary) {
  const auto sheet = FindInResourceInstances(L"PRODUCT.CSS", RT_HTML);
  ASSERT_TRUE(sheet);
  const std::string css{FindResourceBytes(sheet->module, L"PRODUCT.CSS", RT_HTML).value()};

  std::string images;
  const std::regex address{R"(res://\w+\.png)"};
  for (std::sregex_iterator each{css.begin(), css.end(), address}, end; each != end; ++each) {
    images += "<img src='" + each->str() + "'>";
  }
  Load(images);
  EXPECT_TRUE(Live().Shows("img"));
  EXPECT_THAT(m_client->failedLoads, IsEmpty());
}

}  // namespace
}  // namespace vo::engine_test
