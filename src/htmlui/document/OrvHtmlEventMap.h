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
// A handler finds `handled` set, and may clear it to pass the event on. It may also empty the map.
// A later entry for the same code and id, or for the same name, replaces the earlier one.
class COrvHtmlEventMap {
 public:
  using EventHandler = std::function<HRESULT(const ElementEvent& event, bool& handled)>;
  using ScriptHandler = std::function<HRESULT(const Json::Value* arguments, UINT count,
                                              Json::Value* result, bool& handled)>;

  void AddEntry(HtmlEventCode code, std::wstring_view id, EventHandler handler,
                EventPhases phases = EventPhases::kBubbling);
  void AddEntry(HtmlEventCode code, std::wstring_view id, std::function<HRESULT()> handler);
  void AddScriptEntry(std::string_view name, ScriptHandler handler);
  void Clear() noexcept;

  // S_FALSE when no entry applies.
  HRESULT OnElementEvent(const ElementEvent& event, bool& handled) const;
  // S_OK when no entry applies.
  HRESULT OnScriptCall(IOrvHTMLMethodParams& call, bool& handled) const;

 private:
  struct Entry {
    EventHandler handler;
    EventPhases phases;
  };

  HRESULT DispatchElementEvent(std::wstring_view id, const ElementEvent& event,
                               bool& handled) const;

  std::map<std::pair<HtmlEventCode, std::wstring>, Entry> m_events;
  std::map<std::string, ScriptHandler, std::less<>> m_scripts;
};

}  // namespace vo
