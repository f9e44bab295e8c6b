#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "htmlui/document/DocumentEvents.h"

namespace vo {

// An entry for this id sees every event of its code, before the entry of the source element does.
inline constexpr std::wstring_view kAnyElement = L"_no_id_";

enum class EventPhases { kBubbling, kSinkingAndBubbling };

// Routes a document's element events and script calls to their handlers.
//
// A handler finds `handled` set, and may clear it to pass the event on; one without arguments does
// that through LeaveUnhandled, and finds its event in CurrentEvent. It may also empty the map. A
// later entry for the same code and id, or for the same name, replaces the earlier one.
class COrvHtmlEventMap {
 public:
  using EventHandler = std::function<HRESULT(const ElementEvent& event, bool& handled)>;
  using BareEventHandler = std::function<HRESULT()>;
  using ScriptHandler = std::function<HRESULT(const Json::Value* arguments, UINT count,
                                              Json::Value* result, bool& handled)>;

  void AddEntry(HtmlEventCode code, std::wstring_view id, EventHandler handler,
                EventPhases phases = EventPhases::kBubbling);
  void AddEntry(HtmlEventCode code, std::wstring_view id, BareEventHandler handler);
  void AddScriptEntry(std::string_view name, ScriptHandler handler);
  void Clear() noexcept;

  // S_FALSE when no entry applies.
  HRESULT OnElementEvent(const ElementEvent& event, bool& handled);
  // S_OK when no entry applies.
  HRESULT OnScriptCall(IOrvHTMLMethodParams& call, bool& handled) const;

  // While a handler without arguments runs: the event that it serves, else null.
  [[nodiscard]] const ElementEvent* CurrentEvent() const noexcept { return m_currentEvent; }
  // Lets the event that CurrentEvent gives go on to other entries, as if no handler had run.
  void LeaveUnhandled() noexcept { m_isHandled = false; }

 private:
  struct Entry {
    EventHandler handler;
    BareEventHandler bareHandler;
    EventPhases phases;
  };

  HRESULT DispatchElementEvent(std::wstring_view id, const ElementEvent& event, bool& handled);
  HRESULT CallBareHandler(const BareEventHandler& handler, const ElementEvent& event,
                          bool& handled);

  std::map<std::pair<HtmlEventCode, std::wstring>, Entry> m_events;
  std::map<std::string, ScriptHandler, std::less<>> m_scripts;
  const ElementEvent* m_currentEvent = nullptr;
  bool m_isHandled = false;
};

}  // namespace vo
