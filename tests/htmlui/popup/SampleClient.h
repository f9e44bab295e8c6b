#pragma once

#include <functional>
#include <string>
#include <vector>

#include "htmlui/WindowQueries.h"
#include "runtime/Failure.h"
#include "tests/htmlui/Rectangles.h"
#include "tests/support/PopupTest.h"

namespace vo {

// Puts a few controls in place of its document's content, 200 by 120 pixels, and writes down what
// it hears.
class CSampleClient final : public CPopupClientBase {
 public:
  using CPopupClientBase::FindElement;
  using CPopupClientBase::PopupWindow;

  std::vector<std::wstring> heard;
  std::function<void(std::wstring_view call)> onCall = [](std::wstring_view) {};
  HRESULT dismissAnswer = S_OK;
  bool handlesKeys = false;
  POINT nudge{};

  void SetHeight(int height) const {
    FindElement("html>body")
        .SetAttribute("style", Format(L"width: 200px; height: {}px; background: white", height));
  }

  HRESULT OnDocumentComplete(IOrvHTMLDocument*) noexcept override {
    return Guarded(E_OUTOFMEMORY, [&] {
      SetHeight(120);
      FindElement("html>body")
          .SetHtml(CUtf8Buffer{L"<button id='go'>Go</button> <a id='more' href='#'>More</a>"
                               L"<input id='box' type='checkbox'><br>"
                               L"<button id='close' action='KVNTLB_CLOSEPOPUP'>X</button>"
                               L"<button id='almost' action='kvntlb_clos'>Y</button>"});
      return Hear(L"complete");
    });
  }

  HRESULT OnAdjustRect(int* x, int* y, int*, int*) noexcept override {
    *x += nudge.x;
    *y += nudge.y;
    return Hear(L"adjust");
  }

  HRESULT OnKey(orvhtml::IElement*, orvhtml::IElement*, IOrvBase*,
                bool* handled) noexcept override {
    *handled = handlesKeys;
    return S_OK;
  }

  HRESULT OnBeforeShow(orvhtml::IElement* root) noexcept override {
    return Hear(root ? L"show" : L"show without a root");
  }

  HRESULT OnBeforeDismiss(bool) noexcept override {
    Hear(L"dismiss");
    return dismissAnswer;
  }

 private:
  HRESULT OnButtonClick(std::wstring_view id, const CElement&, bool&) override {
    return Hear(Format(L"button {}", id));
  }

  HRESULT OnHyperlinkClick(std::wstring_view id, const CElement&, bool&) override {
    return Hear(Format(L"link {}", id));
  }

  HRESULT OnButtonStateChanged(std::wstring_view id, const CElement&, bool checked,
                               bool&) override {
    return Hear(Format(L"{} {}", id, checked ? L"on" : L"off"));
  }

  HRESULT Hear(std::wstring_view call) noexcept {
    return Guarded(E_OUTOFMEMORY, [&] {
      heard.emplace_back(call);
      onCall(call);
      return S_OK;
    });
  }
};

class SamplePopupTest : public PopupTest {
 protected:
  static constexpr wchar_t kAnyDocument[] = L"res://CHROME_KEEP_CHANGE.HTML";
  static constexpr POINT kOnPage{800, 600};

  SamplePopupTest() : PopupTest{kBrowserTypeFirefox} {}

  HRESULT Load(CSampleClient& client, const PopupRequest& request) {
    const HRESULT created = client.Create(request);
    return FAILED(created) ? created : client.LoadDocument();
  }

  // Forgets what the client has heard on the way.
  standin::CLiveDocument Open(PopupKind kind) {
    EXPECT_EQ(Load(*m_client, Request(kAnyDocument, kind)), S_OK);
    const standin::CLiveDocument page = ShowPendingPopup();
    m_client->heard.clear();
    return page;
  }

  // Past the client's base, which gives no window id. The document stays as it is, 360 pixels wide.
  HRESULT LoadWithWindowId(const ComPtr<IPopupWindow>& popup, PopupKind kind, WindowId id) {
    popup->SetContent(GetLocalizedResourceModule(), kAnyDocument, nullptr, 0);
    popup->SetPlacement(0, 0, kPopupAlignRight);
    popup->SetEventSink(m_client.Get());
    popup->SetWindowId(id);
    const HRESULT shown = popup->Show(m_screen.Page(), &kAnchor, Browser(), kind);
    return FAILED(shown) ? shown : popup->LoadDocument();
  }

  [[nodiscard]] ComPtr<IPopupWindow> NewPopup() const {
    ComPtr<IPopupWindow> popup;
    EXPECT_EQ(Service()->CreatePopupWindow(popup.Put()), S_OK);
    return popup;
  }

  [[nodiscard]] PopupState State() const {
    auto state = static_cast<PopupState>(-1);
    m_client->GetState(&state);
    return state;
  }

  [[nodiscard]] static RECT PopupRect() { return WindowRectOf(FindPopupWindow()).value_or(RECT{}); }

  void ExpectNothingOpen() const {
    EXPECT_EQ(FindPopupWindow(), nullptr);
    EXPECT_THAT(m_hooks.Types(), IsEmpty());
  }

  ComPtr<CSampleClient> m_client = MakeObject<CSampleClient>();
};

}  // namespace vo
