#include "platform/host/desktop/DocumentView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/host/web/Web.h"
#include "sdk/base/Environment.h"
#include "sdk/base/ObjectCreation.h"
#include "support/Encoding.h"
#include "support/Format.h"

namespace vo::standin {
namespace {

ComPtr<IOrvHTMLView> CreateEngineView() {
  wchar_t path[MAX_PATH];
  uint32_t size = MAX_PATH;
  ComPtr<IQkModuleLoader> loader;
  ComPtr<IOrvHTMLView> view;
  if (!qk::QkExpandPathVariables(L"%INSTALLDIR%\\ORVHTML.dll", path, &size) ||
      FAILED(qk::CreateModuleLoader(loader.Put())) ||
      FAILED(loader->CreateFromFile(path, CLSID_OrvHTMLView, IID_IOrvHTMLView, kLoadVerifiedAndKeep,
                                    view.PutVoid()))) {
    throw std::runtime_error{"ORVHTML.dll does not load"};
  }
  return view;
}

std::wstring DrawnAttribute(orvhtml::IElement* element, std::wstring_view name) {
  ComPtr<IOrvHTMLString> value;
  if (element) element->GetAttribute(ToUtf8(name).c_str(), value.Put());
  return value ? value->GetText() : L"";
}

HRESULT Serve(IOrvHTMLDataRequest* request, std::string_view bytes) {
  const auto sink = Query<IOrvHTMLDataSink>(request);
  BYTE* buffer = sink ? sink->AllocateData(bytes.size()) : nullptr;
  if (!buffer) return E_FAIL;
  std::ranges::copy(bytes, buffer);
  return S_OK;
}

}  // namespace

CDocumentView::CDocumentView(HWND parent, ViewListener listener)
    : m_listener{std::move(listener)}, m_view{CreateEngineView()} {
  const RECT bounds{};
  if (FAILED(m_view->Attach(parent, &bounds)) || FAILED(m_view->GetHwnd(&m_window))) {
    throw std::runtime_error{"the engine gives no view"};
  }
}

void CDocumentView::Show(ViewContent content) {
  if (m_content.document) m_content.document->SetObserver(nullptr);
  m_content = std::move(content);
  m_content.document->SetObserver(this);
  const std::vector<HMODULE>& own = m_content.document->Modules();
  m_content.modules.insert(m_content.modules.begin(), own.begin(), own.end());
  m_view->LoadDocument(this);
}

void CDocumentView::Close() noexcept {
  if (CDocument* document = std::exchange(m_content.document, nullptr))
    document->SetObserver(nullptr);
  m_view->Detach();
}

HRESULT CDocumentView::SetDocument(IOrvHTMLDocument* document) noexcept {
  m_drawn = document;
  return S_OK;
}

HRESULT CDocumentView::GetDocument(IOrvHTMLDocument** document) noexcept {
  m_drawn.CopyTo(document);
  return m_drawn ? S_OK : E_FAIL;
}

HRESULT CDocumentView::LoadData(IOrvBase* source, IOrvHTMLDataRequest** request,
                                const wchar_t* url) noexcept {
  const auto dataSource = Query<IOrvHTMLDataSource>(source);
  return dataSource && SUCCEEDED(dataSource->GetRequest(request)) ? OnLoadData(url, *request)
                                                                  : E_FAIL;
}

HRESULT CDocumentView::OnLoadData(const wchar_t* url, IOrvHTMLDataRequest* request) noexcept {
  if (url == m_content.address) return Serve(request, ToUtf8(m_content.document->Markup()));
  if (EqualsNoCase(url, kSiteStyleSheet)) return Serve(request, m_content.siteStyleSheet);
  return request->LoadResource(url, kHtmlResourceType, 0, this);
}

bool CDocumentView::FindResource(const wchar_t* name, const wchar_t* type, WORD,
                                 HtmlResourceLocation* location) noexcept {
  return std::ranges::any_of(m_content.modules, [&](HMODULE module) {
    *location = {module, ::FindResourceW(module, name, type)};
    return location->resource != nullptr;
  });
}

HRESULT CDocumentView::OnBehaviorEvent(orvhtml::IElement*, orvhtml::IElement* source,
                                       IOrvBase* params, bool* handled) noexcept {
  const auto event = Query<IOrvHTMLEventParams>(params);
  const NodePtr element = OwnElement(source);
  if (!event || !element) return S_FALSE;

  // Whatever sinks has kSinkingFlag in its code, and is met again as it bubbles.
  const int code = event->GetCode();
  if (code == kEditValueChanged) {
    // Not through the document, which would hand the text back and so move the caret.
    PutAttribute(*element, L"value", DrawnAttribute(source, L"value"));
  } else if ((code == kButtonClick || code == kHyperlinkClick) && m_listener.onPress) {
    *handled = true;
    m_listener.onPress(element);
  }
  return S_OK;
}

HRESULT CDocumentView::OnKey(orvhtml::IElement*, orvhtml::IElement* source, IOrvBase* params,
                             bool* handled) noexcept {
  const auto key = Query<IOrvHTMLKeyParams>(params);
  const NodePtr element = OwnElement(source);
  if (!key || key->GetCommand() != kKeyCommandSinking || !element || !m_listener.onKey)
    return S_FALSE;
  *handled = m_listener.onKey(element, key->GetKeyCode(), !key->IsKeyUp());
  return S_OK;
}

void CDocumentView::OnAttributeChanged(const Node& element, std::wstring_view name) {
  if (const auto drawn = DrawnElement(element)) {
    drawn->SetAttribute(ToUtf8(name).c_str(), FindAttribute(element, name)->c_str());
  }
}

void CDocumentView::OnContentChanged(const Node& element) {
  if (const auto drawn = DrawnElement(element)) {
    const std::string markup = ToUtf8(InnerMarkup(element));
    drawn->SetHtmlUtf8(markup.data(), markup.size());
  }
}

RECT CDocumentView::ScreenRect(const Node& element) {
  RECT rect{};
  const auto drawn = DrawnElement(element);
  if (!drawn || FAILED(drawn->GetRect(&rect, orvhtml::ElementBox::kBorderInView)) ||
      IsRectEmpty(&rect))
    return {};
  MapWindowPoints(m_window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

ComPtr<orvhtml::IElement> CDocumentView::DrawnElement(const Node& element) const {
  ComPtr<orvhtml::IElement> drawn;
  const std::string selector = ToUtf8(Format(L"[{}=\"{}\"]", kSerialAttribute, element.serial));
  if (m_drawn) m_drawn->FindFirstElement(selector.c_str(), drawn.Put());
  return drawn;
}

NodePtr CDocumentView::OwnElement(orvhtml::IElement* drawn) const {
  const uint64_t serial = wcstoull(DrawnAttribute(drawn, kSerialAttribute).c_str(), nullptr, 10);
  return m_content.document ? m_content.document->FindBySerial(serial) : nullptr;
}

HRESULT CDocumentView::TellFocus(orvhtml::IElement* drawn, bool gained) {
  const NodePtr element = OwnElement(drawn);
  if (!element || !m_listener.onFocus) return S_FALSE;
  m_listener.onFocus(element, gained);
  return S_OK;
}

}  // namespace vo::standin
