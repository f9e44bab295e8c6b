#include <array>

#include "htmlui/document/OrvHTMLDocumentImpl.h"
#include "platform/html/engine/Parameters.h"
#include "support/Encoding.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using standin::html::Phase;

class CMappedDocument final : public COrvHTMLDocumentImpl {
 public:
  using COrvHTMLDocumentImpl::CurrentEvent;
  using COrvHTMLDocumentImpl::LeaveEventUnhandled;

  std::function<void(COrvHtmlEventMap&)> build;

 private:
  void BuildEventMap(COrvHtmlEventMap& map) override { build(map); }
};

class CScriptCall final : public standin::CStandIn<IOrvHTMLMethodParams> {
 public:
  explicit CScriptCall(const char* name) : m_name{name} {}

  const char* GetName() noexcept override { return m_name; }
  UINT GetArgumentCount() noexcept override { return 2; }
  const Json::Value* GetArguments() noexcept override { return m_arguments; }
  Json::Value* GetResult() noexcept override { return &m_result; }

 private:
  const char* m_name;
  Json::Value m_arguments[2]{20, 22};
  Json::Value m_result;
};

class EventMap : public ProductTest {
 protected:
  FrameworkResult Build(std::function<void(COrvHtmlEventMap&)> build) {
    m_document->build = std::move(build);
    return m_document->FinalConstruct();
  }

  // A handler that adds its name to what Raise answers.
  COrvHtmlEventMap::EventHandler Named(const char* name, bool handles = true) {
    return [=, this](const ElementEvent&, bool& handled) {
      m_called += name;
      if (!handles) handled = false;
      return S_OK;
    };
  }

  // The handlers that ran, and "!" when the event ended up handled.
  std::string Raise(HtmlEventCode code, const wchar_t* id, Phase phase = Phase::kBubbling) {
    m_called.clear();
    bool handled = false;
    const auto params = MakeObject<standin::html::CEventParams>(code, phase, id);
    m_result = m_document->OnBehaviorEvent(nullptr, nullptr, params.Get(), &handled);
    return m_called + (handled ? "!" : "");
  }

  ComPtr<CMappedDocument> m_document = MakeObject<CMappedDocument>();
  std::string m_called;
  HRESULT m_result = E_PENDING;
};

TEST_F(EventMap, TheWildcardComesFirstAndMayHideAnEventFromItsElement) {
  Build([&](COrvHtmlEventMap& map) {
    map.AddEntry(kButtonClick, L"ok", Named("replaced "));
    map.AddEntry(kButtonClick, L"ok", Named("ok"));
    map.AddEntry(kButtonClick, kAnyElement, Named("any ", /*handles=*/false));
    map.AddEntry(kHyperlinkClick, L"ok", Named("link"));
    map.AddEntry(kHyperlinkClick, L"", Named("every link"));
  });
  EXPECT_EQ(Raise(kButtonClick, L"ok"), "any ok!");
  EXPECT_EQ(Raise(kButtonClick, L"OK"), "any ");
  EXPECT_EQ(Raise(kButtonClick, L""), "any ");
  EXPECT_EQ(Raise(kHyperlinkClick, L"ok"), "every link!");
  EXPECT_EQ(Raise(kButtonStateChanged, L"ok"), "");
  EXPECT_EQ(m_result, S_FALSE);
}

TEST_F(EventMap, OnlyAnEntryThatAsksForItSeesASinkingEvent) {
  Build([&](COrvHtmlEventMap& map) {
    map.AddEntry(kHyperlinkClick, L"late", Named("late"));
    map.AddEntry(kHyperlinkClick, L"early", Named("early"), EventPhases::kSinkingAndBubbling);
  });
  EXPECT_EQ(Raise(kHyperlinkClick, L"late", Phase::kSinking), "");
  EXPECT_EQ(Raise(kHyperlinkClick, L"late"), "late!");
  EXPECT_EQ(Raise(kHyperlinkClick, L"early", Phase::kSinking), "early!");
  EXPECT_EQ(Raise(kHyperlinkClick, L"early"), "early!");
}

TEST_F(EventMap, AHandlerWithoutArgumentsSeesItsEventAndMayPassItOn) {
  const auto passing = [this](const char* name, bool passes) {
    return [=, this] {
      const ElementEvent* event = m_document->CurrentEvent();
      m_called += std::string{name} + ":" + (event ? ToUtf8(event->sourceId) : "none") + " ";
      if (passes) m_document->LeaveEventUnhandled();
      return passes ? S_FALSE : S_OK;
    };
  };
  Build([&](COrvHtmlEventMap& map) {
    map.AddEntry(kButtonClick, kAnyElement, passing("any", true));
    map.AddEntry(kButtonClick, L"ok", passing("ok", false));
    map.AddEntry(kButtonClick, L"on", passing("on", true));
  });
  EXPECT_EQ(Raise(kButtonClick, L"ok"), "any:ok ok:ok !");
  EXPECT_EQ(m_result, S_OK);
  EXPECT_EQ(Raise(kButtonClick, L"on"), "any:on on:on ");
  EXPECT_EQ(m_result, S_FALSE);
  EXPECT_EQ(m_document->CurrentEvent(), nullptr);
}

TEST_F(EventMap, AHandlerMayDetachItsDocument) {
  Build([&](COrvHtmlEventMap& map) {
    map.AddEntry(kButtonClick, L"close", [this, word = std::string(100, 'x')] {
      m_document->Detach();
      m_called = word.substr(99);
      return E_ABORT;
    });
  });
  EXPECT_EQ(Raise(kButtonClick, L"close"), "x!");
  EXPECT_EQ(m_result, E_ABORT);
  EXPECT_EQ(Raise(kButtonClick, L"close"), "");
}

TEST_F(EventMap, NoExceptionReachesTheEngine) {
  EXPECT_EQ(Build([](COrvHtmlEventMap& map) {
              map.AddEntry(kButtonClick, L"ok", []() -> HRESULT { throw std::bad_alloc{}; });
              throw std::bad_alloc{};
            }),
            kFrameworkInitFailed);
  EXPECT_EQ(m_document->Initialize(), E_OUTOFMEMORY);
  Raise(kButtonClick, L"ok");
  EXPECT_EQ(m_result, E_OUTOFMEMORY);
  EXPECT_EQ(m_document->CurrentEvent(), nullptr);
}

TEST_F(EventMap, AWildcardThatCannotRunStillLetsTheElementsEntryRun) {
  // Too big to be kept inside the handler's own object, so that copying it allocates.
  const std::array<char, 100> bulk{'x', ':'};
  Build([&](COrvHtmlEventMap& map) {
    map.AddEntry(kButtonClick, kAnyElement, [this, bulk](const ElementEvent&, bool&) {
      m_called += bulk[0];
      return S_OK;
    });
    map.AddEntry(kButtonClick, L"ok", [this, bulk](const ElementEvent&, bool&) {
      m_called += std::string{bulk[1]} + "ok";
      return S_FALSE;
    });
  });
  const auto params =
      MakeObject<standin::html::CEventParams>(kButtonClick, Phase::kBubbling, L"ok");
  bool handled = false;
  {
    const CAllocationFault fault;
    m_result = m_document->OnBehaviorEvent(nullptr, nullptr, params.Get(), &handled);
    EXPECT_TRUE(fault.HasStruck());
  }
  EXPECT_EQ(m_called, ":ok");
  EXPECT_TRUE(handled);
  EXPECT_EQ(m_result, S_FALSE);
}

TEST_F(EventMap, AScriptCallNeedsItsExactName) {
  Build([](COrvHtmlEventMap& map) {
    map.AddScriptEntry("add",
                       [](const Json::Value* arguments, UINT count, Json::Value* sum, bool&) {
                         *sum = arguments[0].asInt() + arguments[count - 1].asInt();
                         return S_FALSE;
                       });
  });
  for (const char* name : {"add", "Add", static_cast<const char*>(nullptr)}) {
    const bool isKnown = name && name[0] == 'a';
    const auto call = MakeObject<CScriptCall>(name);
    bool handled = false;
    EXPECT_EQ(m_document->OnScriptCall(call.Get(), &handled), isKnown ? S_FALSE : S_OK);
    EXPECT_EQ(handled, isKnown);
    EXPECT_EQ(call->GetResult()->asInt(), isKnown ? 42 : 0);
  }
}

}  // namespace
}  // namespace vo
