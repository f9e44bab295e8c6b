#pragma once

#include <map>

#include "platform/common/ComponentLibrary.h"
#include "platform/common/StandIn.h"
#include "platform/html/driver/LiveDocument.h"
#include "sdk/html/Window.h"
#include "support/Encoding.h"
#include "support/Resources.h"
#include "support/Text.h"
#include "tests/support/ProductTest.h"

namespace vo::engine_test {

// A client of the engine that serves one document from memory and writes down what it hears.
class CClient final : public standin::CStandIn<IOrvHTMLDocumentHandler, IOrvHTMLWindowHandler>,
                      public IOrvHTMLResourceLocator {
 public:
  std::wstring url = L"test://page";
  std::string markup;
  ComPtr<IOrvHTMLDocument> document;
  ComPtr<IOrvHTMLWindowControl> control;

  std::vector<std::wstring> events;
  std::vector<std::wstring> keys;
  std::vector<std::wstring> focus;
  std::map<std::wstring, HRESULT> failedLoads;
  int detachCount = 0;
  // Both answer whether the event is handled.
  std::function<bool()> onEvent = [] { return false; };
  std::function<bool(UINT)> onKey = [](UINT) { return false; };

  const wchar_t* GetUrl() noexcept override { return url.c_str(); }
  HRESULT Detach() noexcept override {
    ++detachCount;
    document.Reset();
    return S_OK;
  }
  HRESULT SetDocument(IOrvHTMLDocument* loaded) noexcept override {
    document = loaded;
    return S_OK;
  }

  HRESULT LoadData(IOrvBase* source, IOrvHTMLDataRequest** request,
                   const wchar_t* address) noexcept override {
    Query<IOrvHTMLDataSource>(source)->GetRequest(request);
    return OnLoadData(address, *request);
  }
  HRESULT OnLoadData(const wchar_t* address, IOrvHTMLDataRequest* request) noexcept override {
    if (!StartsWithNoCase(address, L"test:")) {
      return request->LoadResource(address, kHtmlResourceType, 0, this);
    }
    std::ranges::copy(markup, Query<IOrvHTMLDataSink>(request)->AllocateData(markup.size()));
    return S_OK;
  }
  HRESULT OnDataFailed(const wchar_t* address, HRESULT result) noexcept override {
    failedLoads[address] = result;
    return S_OK;
  }
  bool FindResource(const wchar_t* name, const wchar_t* type, WORD language,
                    HtmlResourceLocation* location) noexcept override {
    const auto found = FindInResourceInstances(name, type, language);
    if (found) *location = {found->module, found->resource};
    return found.has_value();
  }

  HRESULT OnBehaviorEvent(orvhtml::IElement*, orvhtml::IElement*, IOrvBase* params,
                          bool* handled) noexcept override {
    const auto event = Query<IOrvHTMLEventParams>(params);
    const wchar_t* id = event->GetSourceId();
    EXPECT_EQ(event->GetPhase() != 0, (event->GetCode() & kSinkingFlag) != 0);
    events.push_back(fmt::format(L"{:x} {}", event->GetCode(), id ? id : L"(null)"));
    *handled = onEvent();
    return S_OK;
  }
  HRESULT OnKey(orvhtml::IElement*, orvhtml::IElement*, IOrvBase* params,
                bool* handled) noexcept override {
    const auto key = Query<IOrvHTMLKeyParams>(params);
    keys.push_back(fmt::format(L"{} {} command {}", key->GetKeyCode(),
                               key->IsKeyUp() ? L"up" : L"down", key->GetCommand()));
    *handled = onKey(key->GetKeyCode());
    return S_OK;
  }
  HRESULT OnFocusGained(orvhtml::IElement* element) noexcept override {
    ComPtr<IOrvHTMLString> id;
    if (element->GetAttribute("id", id.Put()) == S_OK) focus.emplace_back(id->GetText());
    return S_OK;
  }

  HRESULT SetWindow(IOrvHTMLWindowControl* given) noexcept override {
    control = given;
    return S_OK;
  }

  HRESULT Initialize() noexcept override { return S_OK; }
  HRESULT GetDocument(IOrvHTMLDocument**) noexcept override { return E_NOTIMPL; }
  HRESULT OnDataLoaded(const wchar_t*) noexcept override { return S_FALSE; }
  HRESULT OnDocumentParsed() noexcept override { return S_FALSE; }
  HRESULT OnFocusLost(orvhtml::IElement*) noexcept override { return S_FALSE; }
  HRESULT OnScriptCall(IOrvBase*, bool*) noexcept override { return S_FALSE; }
  HRESULT OnViewResized(int, int) noexcept override { return S_FALSE; }
  HRESULT OnViewShown() noexcept override { return S_FALSE; }
  HRESULT OnViewHidden() noexcept override { return S_FALSE; }
  HRESULT SetEngine(IOrvBase*) noexcept override { return S_OK; }
  HRESULT AdjustStyle(HtmlWindowStyles*) noexcept override { return E_NOTIMPL; }
  HRESULT OnInitialized(IOrvHTMLView*) noexcept override { return E_NOTIMPL; }
};

// A hidden window with a view in it. The test ends by checking that the engine keeps no object.
class EngineTest : public ProductTest {
 protected:
  static constexpr RECT kViewRect{0, 0, 400, 300};

  EngineTest() { EXPECT_EQ(m_view->Attach(m_parent.Get(), &kViewRect), S_OK); }

  ~EngineTest() override {
    m_parent.Reset();
    m_view.Reset();
    m_client->control.Reset();
    EXPECT_EQ(m_engine.GetObjectCount(), 0U);
  }

  void Load(const std::string& body) {
    m_client->markup = "<html><body style='margin:0'>" + body + "</body></html>";
    ASSERT_EQ(m_view->LoadDocument(m_client.Get()), S_OK);
  }

  [[nodiscard]] standin::CLiveDocument Live() const {
    HWND window = nullptr;
    m_view->GetHwnd(&window);
    return standin::CLiveDocument{window};
  }

  standin::CComponentLibrary m_engine{JoinPath(m_sandbox.Layout().programFolder, L"ORVHTML.dll")};
  ComPtr<CClient> m_client = MakeObject<CClient>();
  ComPtr<IOrvHTMLView> m_view = m_engine.Create<IOrvHTMLView>(CLSID_OrvHTMLView);
  Unique<HWND, DestroyWindow> m_parent{CreateWindowExW(0, L"Static", L"", WS_POPUP, 100, 100,
                                                       kViewRect.right, kViewRect.bottom, nullptr,
                                                       nullptr, nullptr, nullptr)};
};

}  // namespace vo::engine_test
