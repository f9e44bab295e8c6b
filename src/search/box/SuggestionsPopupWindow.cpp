#include "search/box/SuggestionsPopupWindow.h"

#include <algorithm>
#include <tuple>

#include "htmlui/document/DocumentEvents.h"
#include "runtime/Failure.h"
#include "search/box/SearchField.h"
#include "search/provider/TypedText.h"
#include "search/text/SuggestionMarkup.h"
#include "support/Bstr.h"
#include "support/Encoding.h"

namespace vo {
namespace {

constexpr StateId kStateListArrived = 0;

uint32_t CountOf(IStringCollection* list) noexcept {
  uint32_t count = 0;
  if (list) TRACE_IF_FAILED(list->GetCount(&count));
  return count;
}

}  // namespace

void CSuggestionsPopupWindow::Uninitialize() noexcept {
  Close(false, false);
  Unsubscribe();
  m_textField.Reset();
  m_search.Reset();
}

HRESULT CSuggestionsPopupWindow::SetTargets(ICoBrandedSearch* search,
                                            IToolbarElement* textField) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !search || !textField);
  m_search = search;
  m_textField = textField;
  return S_OK;
}

void CSuggestionsPopupWindow::SetQuery(std::wstring_view text) { m_query = LowerTypedText(text); }

std::wstring CSuggestionsPopupWindow::SelectNext() { return MoveSelection(1); }

std::wstring CSuggestionsPopupWindow::SelectPrevious() { return MoveSelection(-1); }

// With nothing selected, Enter chooses no suggestion and is left to the box.
std::wstring CSuggestionsPopupWindow::GetSelected() {
  return m_selectedIndex ? MoveSelection(0) : std::wstring{};
}

// A selection that lies past the end of a list, which may have been replaced meanwhile, goes to its
// first suggestion, and one before the start to its last.
std::wstring CSuggestionsPopupWindow::MoveSelection(int step) {
  const int64_t count = CountOf(m_list.Get());
  if (count == 0) return {};
  const int64_t wanted = (m_selectedIndex ? int64_t{*m_selectedIndex} : -1) + step;
  m_selectedIndex = static_cast<uint32_t>(wanted >= count ? 0 : wanted < 0 ? count - 1 : wanted);
  return SuggestionAt(*m_selectedIndex);
}

std::wstring CSuggestionsPopupWindow::SuggestionAt(uint32_t index) const {
  Bstr text;
  TRACE_IF_FAILED(m_list->GetAt(index, text.Put()));
  return text.Text();
}

uint32_t CSuggestionsPopupWindow::ShownCount() const noexcept {
  return std::min<uint32_t>(CountOf(m_list.Get()), kMostSuggestionsShown);
}

HRESULT CSuggestionsPopupWindow::UpdateActive() {
  RETURN_HR_IF(E_FAIL, !m_selectedIndex || ShownCount() == 0);
  for (uint32_t index = 0; index < ShownCount(); ++index) {
    RETURN_IF_FAILED(FindElement(ToUtf8(SuggestionElementId(index)).c_str())
                         .SetFlag("active", index == m_selectedIndex));
  }
  return S_OK;
}

HRESULT CSuggestionsPopupWindow::ShowSuggestions() noexcept {
  const CElement container = FindElement("voSBSuggestionsContainer");
  if (!container || !m_list) return container.LookupResult();

  const HRESULT result = Guarded(E_OUTOFMEMORY, [&] {
    std::wstring markup;
    for (uint32_t index = 0; index < ShownCount(); ++index) {
      markup += BuildItemHtml(SuggestionAt(index), index, m_query, m_selectedIndex);
    }
    return container.SetHtml(CUtf8Buffer{markup});
  });
  if (SUCCEEDED(result)) {
    TRACE_IF_FAILED(Relayout());
  } else {
    Withdraw();
  }
  return result;
}

HRESULT CSuggestionsPopupWindow::SetSuggestions(IStringCollection* suggestions) noexcept {
  if (m_blocked) {
    TraceInfo(L"Suggestions that came during a search are left");
    return S_FALSE;
  }
  if (CountOf(suggestions) > 0) m_list = suggestions;
  if (!m_list || FAILED(Fire(kStateListArrived))) Withdraw();
  return S_OK;
}

HRESULT CSuggestionsPopupWindow::OnStateChanged(StateId id, StateData) noexcept {
  RETURN_HR_IF(E_UNEXPECTED, id != kStateListArrived);
  if (HasWindow() && !IsVisible()) TRACE_IF_FAILED(LoadDocument());
  const HRESULT result = ShowSuggestions();
  if (SUCCEEDED(result)) ResetSelection();
  return result;
}

HRESULT CSuggestionsPopupWindow::OnKey(orvhtml::IElement*, orvhtml::IElement*, IOrvBase* params,
                                       bool* handled) noexcept {
  const std::optional<KeyEvent> event = ReadKeyEvent(params);
  if (!event || !event->isKeyUp || event->sinking) return S_FALSE;
  return Guarded(E_OUTOFMEMORY, [&] {
    if (event->key == VK_UP) OnArrowKey(SelectPrevious());
    if (event->key == VK_DOWN) OnArrowKey(SelectNext());
    if (event->key == VK_RETURN && SearchFor(GetSelected())) *handled = true;
    return S_OK;
  });
}

void CSuggestionsPopupWindow::OnArrowKey(const std::wstring& selected) {
  if (selected.empty()) return;
  UpdateActive();
  if (m_textField) WriteFieldText(*m_textField, selected);
}

HRESULT CSuggestionsPopupWindow::OnBeforeDismiss(bool) noexcept {
  m_textField.Reset();
  return S_OK;
}

HRESULT CSuggestionsPopupWindow::OnBeforeShow(orvhtml::IElement*) noexcept {
  return ShowSuggestions();
}

HRESULT CSuggestionsPopupWindow::OnButtonClick(std::wstring_view, const CElement& source,
                                               bool& handled) {
  return OnItemClick(source, handled);
}

// However the engine reports the click on an item's link.
HRESULT CSuggestionsPopupWindow::OnHyperlinkClick(std::wstring_view, const CElement& source,
                                                  bool& handled) {
  return OnItemClick(source, handled);
}

HRESULT CSuggestionsPopupWindow::OnItemClick(const CElement& source, bool& handled) {
  // An item's address is the server's text: the engine must never follow it.
  handled = true;
  RETURN_HR_IF(E_INVALIDARG, !source);
  if (!m_search) {
    TraceError(L"A suggestion was clicked with no provider to search with");
    return S_OK;
  }
  std::ignore = SearchFor(source.Attribute("href"));
  return S_OK;
}

bool CSuggestionsPopupWindow::SearchFor(const std::wstring& text) noexcept {
  const ComPtr<ICoBrandedSearch> search = m_search;
  if (!search || text.empty()) return false;
  search->Search(text.c_str(), kNavigateSameWindow);
  Close(true, false);
  return true;
}

void CSuggestionsPopupWindow::Withdraw() noexcept {
  if (!IsVisible()) return;
  m_list.Reset();
  Close(true, false);
}

}  // namespace vo
