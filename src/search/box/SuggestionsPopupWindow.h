#pragma once

#include <optional>
#include <string>

#include "htmlui/popup/PopupClientBase.h"
#include "runtime/host/StateSubscriberBase.h"
#include "sdk/host/Toolbar.h"
#include "search/provider/CoBrandedSearch.h"

namespace vo {

// The drop-down under the search box. It outlives its windows: the box creates one before it asks
// for suggestions, and a list that arrives while there is none is not shown.
class CSuggestionsPopupWindow final
    : public CExtendedObject<CPopupClientBase, ISuggestionsPopupWindow, CStateSubscriberBase> {
 public:
  // Closes the window, ends the subscription and lets go of the targets.
  void Uninitialize() noexcept;

  // The text field is let go of with each window.
  HRESULT SetTargets(ICoBrandedSearch* search, IToolbarElement* textField) noexcept;

  // While blocked, lists that arrive are ignored.
  void BlockUpdates(bool blocked) noexcept { m_blocked = blocked; }
  void SetQuery(std::wstring_view text);

  // The selection wraps around the whole list, also its part that is not shown. These answer the
  // suggestion that is selected afterwards, and empty text without a list.
  std::wstring SelectNext();
  std::wstring SelectPrevious();
  void ResetSelection() noexcept { m_selectedIndex.reset(); }
  HRESULT UpdateActive();

  // Draws the list. When that fails, the drop-down closes.
  HRESULT ShowSuggestions() noexcept;

  // ISuggestionsPopupWindow. The list is drawn later, outside the system's callback.
  HRESULT SetSuggestions(IStringCollection* suggestions) noexcept override;

  // IStateSubscriber
  HRESULT OnStateChanged(StateId id, StateData data) noexcept override;

  // IPopupClient
  HRESULT OnKey(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                bool* handled) noexcept override;
  HRESULT OnBeforeDismiss(bool onlyIfOpen) noexcept override;
  HRESULT OnBeforeShow(orvhtml::IElement* root) noexcept override;

 private:
  HRESULT OnButtonClick(std::wstring_view id, const CElement& source, bool& handled) override;
  HRESULT OnHyperlinkClick(std::wstring_view id, const CElement& source, bool& handled) override;
  HRESULT OnItemClick(const CElement& source, bool& handled);

  [[nodiscard]] std::wstring SuggestionAt(uint32_t index) const;
  [[nodiscard]] std::wstring GetSelected();
  [[nodiscard]] std::wstring MoveSelection(int step);
  [[nodiscard]] uint32_t ShownCount() const noexcept;
  void OnArrowKey(const std::wstring& selected);
  [[nodiscard]] bool SearchFor(const std::wstring& text) noexcept;
  void Withdraw() noexcept;

  ComPtr<ICoBrandedSearch> m_search;
  ComPtr<IToolbarElement> m_textField;
  std::wstring m_query;
  ComPtr<IStringCollection> m_list;
  std::optional<uint32_t> m_selectedIndex;
  bool m_blocked = false;
};

}  // namespace vo
