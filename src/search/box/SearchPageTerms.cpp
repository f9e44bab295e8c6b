#include "search/box/SearchPageTerms.h"

#include "runtime/Failure.h"
#include "search/text/SearchUrl.h"
#include "support/Bstr.h"
#include "support/ComPtr.h"
#include "support/Text.h"

namespace vo {
namespace {

SearchUrlClass ClassifyUpdate(IPageUrlUpdateEvent& event) {
  const wchar_t* url = nullptr;
  bool isPageItself = false;
  if (FAILED(TRACE_IF_FAILED(event.GetUrl(&url))) ||
      FAILED(TRACE_IF_FAILED(event.GetFlag(&isPageItself)))) {
    return {};
  }
  SearchUrlClass found = ClassifySearchUrl(ViewOf(url), isPageItself);
  if (found.kind != SearchEngineKind::kEngineNone && !isPageItself) {
    const wchar_t* pageUrl = nullptr;
    TRACE_IF_FAILED(event.GetOtherUrl(&pageUrl));
    found = ClassifySearchUrl(ViewOf(pageUrl), true);
  }
  if (found.kind == SearchEngineKind::kEngineGoogle && IsLanguageToolsUrl(ViewOf(url))) return {};
  return found;
}

struct Inputs {
  ComPtr<IPageElementList> list;
  uint32_t count = 0;
};

Inputs InputsOf(IPageDocument& document) noexcept {
  Inputs inputs;
  TRACE_IF_FAILED(document.GetElementsByTagName(L"INPUT", inputs.list.Put()));
  if (inputs.list) TRACE_IF_FAILED(inputs.list->GetCount(&inputs.count));
  return inputs;
}

// Those of the page, or of its frame when the page itself has none.
Inputs FindInputs(IPageUrlUpdateEvent& event) noexcept {
  ComPtr<IPageDocument> document;
  TRACE_IF_FAILED(event.GetDocument(document.Put()));
  if (!document) return {};
  if (Inputs inputs = InputsOf(*document); inputs.count > 0) return inputs;

  ComPtr<IPageFrame> frame;
  if (FAILED(document->GetFrame(frame.Put())) || !frame) return {};
  TRACE_IF_FAILED(frame->GetDocument(document.Put()));
  return document ? InputsOf(*document) : Inputs{};
}

bool IsShown(IPageElement& element) noexcept {
  RECT rect{};
  return SUCCEEDED(element.GetRect(&rect)) && !IsRectEmpty(&rect);
}

bool IsNamed(IPageElement& element, std::wstring_view wanted) noexcept {
  Bstr name;
  return SUCCEEDED(element.GetAttribute(L"name", name.Put())) && EqualsNoCase(name.View(), wanted);
}

// An input whose type cannot be read may be a password field, and counts as none.
std::wstring TypedTextOf(IPageElement& element) {
  Bstr type;
  Bstr value;
  if (SUCCEEDED(element.GetAttribute(L"type", type.Put())) &&
      (!type || type.View() == L"text" || type.View() == L"search")) {
    TRACE_IF_FAILED(element.GetValue(value.Put()));
  }
  return value.Text();
}

}  // namespace

std::wstring SyncFromSearchPage(IPageUrlUpdateEvent& event) {
  const SearchUrlClass page = ClassifyUpdate(event);
  if (page.kind == SearchEngineKind::kEngineNone) return {};

  const Inputs inputs = FindInputs(event);
  for (uint32_t index = 0; index < inputs.count; ++index) {
    ComPtr<IPageElement> input;
    TRACE_IF_FAILED(inputs.list->GetItem(index, input.Put()));
    if (!input || !IsShown(*input)) continue;
    if (page.isShortYahooQuery && !IsNamed(*input, L"p")) continue;
    std::wstring terms = TypedTextOf(*input);
    if (!terms.empty() || page.isShortYahooQuery) return terms;
  }
  return {};
}

}  // namespace vo
