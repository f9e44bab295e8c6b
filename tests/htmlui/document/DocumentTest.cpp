#include <thread>

#include "platform/html/driver/LiveDocument.h"
#include "tests/htmlui/MarkupDocument.h"
#include "tests/support/Popups.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

class EngineHolder : public ProductTest {};

TEST_F(EngineHolder, IsSharedWhileItLivesAndOnlyOnceItHasLoaded) {
  const auto empty = GetSharedOrvHTMLLoader(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_THAT(probe::TakeRecords("error"), ElementsAre(L"0x8007065A kind 1 id 5150"));

  ComPtr<IOrvHTMLView> view;
  ASSERT_HRESULT_SUCCEEDED(CreateOrvHTMLView(view));
  probe::Fail("qkBase.");
  EXPECT_NE(GetSharedOrvHTMLLoader(nullptr), empty);
  EXPECT_THAT(probe::TakeRecords("error"), ElementsAre(L"0x8007065A kind 2 id 5150"));
  probe::ClearFaults();

  auto first = GetSharedOrvHTMLLoader(nullptr);
  EXPECT_EQ(GetSharedOrvHTMLLoader(nullptr), first);
  const std::weak_ptr<COrvHTMLLoader> watcher = first;
  first.reset();
  EXPECT_TRUE(watcher.expired());
  EXPECT_THAT(probe::Records("error"), IsEmpty());
}

TEST_F(EngineHolder, IsOneForAllThreads) {
  ComPtr<IOrvHTMLView> view;
  ASSERT_HRESULT_SUCCEEDED(CreateOrvHTMLView(view));
  std::atomic<int> splits = 0;
  std::vector<std::jthread> threads(4);
  for (std::jthread& thread : threads) {
    thread = std::jthread{[&] {
      for (int i = 0; i < 500; ++i) {
        const auto held = GetSharedOrvHTMLLoader(view.Get());
        if (GetSharedOrvHTMLLoader(view.Get()) != held) ++splits;
      }
    }};
  }
  threads.clear();
  EXPECT_EQ(splits, 0);
}

class LoadedDocument : public ProductTest {
 protected:
  LoadedDocument() {
    const RECT rect{0, 0, 300, 200};
    EXPECT_HRESULT_SUCCEEDED(CreateOrvHTMLView(m_view));
    EXPECT_EQ(m_view->Attach(m_parent.Handle(), &rect), S_OK);
  }

  [[nodiscard]] CElement Find(const char* id) const { return m_document->FindElement(id); }
  [[nodiscard]] standin::CLiveDocument Live() const {
    return standin::CLiveDocument{GetWindow(m_parent.Handle(), GW_CHILD)};
  }

  CPlainWindow m_parent{L"Hidden", {.style = WS_POPUP}};
  ComPtr<IOrvHTMLView> m_view;
  ComPtr<CMarkupDocument<COrvHTMLDocumentImpl>> m_document =
      MakeObject<CMarkupDocument<COrvHTMLDocumentImpl>>(
          "<link rel='stylesheet' href='res://product.css'><p id='secret' class='hidden'>x</p>"
          "<div id='outer'><p id='text'>old</p></div><input id='box' type='checkbox'>");
};

TEST_F(LoadedDocument, IsHeldFromItsLoadUntilTheViewLetsGo) {
  ComPtr<IOrvHTMLDocument> document;
  EXPECT_EQ(m_document->GetDocument(document.Put()), E_FAIL);
  ASSERT_EQ(m_view->LoadDocument(m_document.Get()), S_OK);
  EXPECT_EQ(m_document->GetDocument(document.Put()), S_OK);
  IOrvHTMLDocument* occupied = document.Get();
  EXPECT_EQ(m_document->GetDocument(&occupied), E_INVALIDARG);
  EXPECT_FALSE(Live().Shows("secret")) << "the style sheet comes from the resource instances";

  m_view->Detach();
  EXPECT_EQ(m_document->GetDocument(document.Put()), E_FAIL);
}

TEST_F(LoadedDocument, ElementsTakeTextMarkupAttributesAndStates) {
  ASSERT_EQ(m_view->LoadDocument(m_document.Get()), S_OK);
  const CElement text = Find("outer").Find("text");
  text.SetText(L"<b>café</b>");
  EXPECT_EQ(Live().Text("text"), L"<b>café</b>");
  text.SetHtml(CUtf8Buffer{L"<b>café</b>"});
  EXPECT_EQ(Live().Text("text"), L"café");

  text.SetVisible(false);
  EXPECT_FALSE(Live().Shows("text"));
  text.SetVisible(true);
  EXPECT_TRUE(Live().Shows("text"));

  text.SetFlag("on", true);
  EXPECT_EQ(text.Attribute("on"), L"1");
  text.RemoveAttribute("on");
  EXPECT_EQ(text.Attribute("on"), L"");

  for (const bool checked : {true, false}) {
    Find("box").SetChecked(checked);
    EXPECT_EQ(Find("box").IsChecked(), checked);
  }
}

TEST_F(LoadedDocument, AMissingElementIsNoFailureButAFailedLookupIs) {
  EXPECT_EQ(Find("text").SetText(L"new"), E_FAIL);
  ASSERT_EQ(m_view->LoadDocument(m_document.Get()), S_OK);
  EXPECT_EQ(Find("outer").Find("box").SetChecked(true), S_FALSE);
  EXPECT_EQ(Find("missing").Find("text").SetHtml(CUtf8Buffer{L"new"}), S_FALSE);
  EXPECT_EQ(Find("missing").Attribute("id"), L"");

  probe::Fail("ORVHTML.FindFirstElement", {.result = E_ABORT, .times = 1});
  EXPECT_EQ(Find("outer").Find("text").SetAttribute("title", L"new"), E_ABORT);
}

}  // namespace
}  // namespace vo
