// How the search box, its provider and its drop-down know each other. All are used on the thread of
// their browser window.
#pragma once

#include "sdk/Object.h"
#include "sdk/StringCollection.h"
#include "sdk/host/BrowserWindow.h"

namespace vo {

inline constexpr GUID IID_ICoBrandedSearch = MakeId(0xA1000030);
inline constexpr GUID IID_ICoBrandedSearchSuggest = MakeId(0xA1000093);
inline constexpr GUID IID_ISuggestionsPopupWindow = MakeId(0xA1000040);

struct ICoBrandedSearch : IOrvBase {
  static constexpr GUID kId = IID_ICoBrandedSearch;
  // Without a text, the tab goes to the partner's start page.
  virtual HRESULT Search(const wchar_t* text, NavigateFlags flags) noexcept = 0;
};

struct ISuggestionsPopupWindow : IOrvBase {
  static constexpr GUID kId = IID_ISuggestionsPopupWindow;
  virtual HRESULT SetSuggestions(IStringCollection* suggestions) noexcept = 0;
};

struct ICoBrandedSearchSuggest : IOrvBase {
  static constexpr GUID kId = IID_ICoBrandedSearchSuggest;
  // Answers at once, and ends the request before it. The sink gets the list from the message loop.
  virtual HRESULT RequestSuggestions(const wchar_t* text) noexcept = 0;
  // Taking the sink away also ends the request that is under way.
  virtual HRESULT SetSink(ISuggestionsPopupWindow* sink) noexcept = 0;
  virtual HRESULT OnSuggestResponse(const wchar_t* responseText) noexcept = 0;
};

}  // namespace vo
