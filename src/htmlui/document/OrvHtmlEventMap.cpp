#include "htmlui/document/OrvHtmlEventMap.h"

#include "runtime/Failure.h"
#include "support/ScopeExit.h"

namespace vo {

void COrvHtmlEventMap::AddEntry(HtmlEventCode code, std::wstring_view id, EventHandler handler,
                                EventPhases phases) {
  m_events.insert_or_assign({code, std::wstring{id.empty() ? kAnyElement : id}},
                            Entry{.handler = std::move(handler), .phases = phases});
}

void COrvHtmlEventMap::AddEntry(HtmlEventCode code, std::wstring_view id,
                                BareEventHandler handler) {
  m_events.insert_or_assign(
      {code, std::wstring{id.empty() ? kAnyElement : id}},
      Entry{.bareHandler = std::move(handler), .phases = EventPhases::kBubbling});
}

void COrvHtmlEventMap::AddScriptEntry(std::string_view name, ScriptHandler handler) {
  m_scripts.insert_or_assign(std::string{name}, std::move(handler));
}

void COrvHtmlEventMap::Clear() noexcept {
  m_events.clear();
  m_scripts.clear();
}

HRESULT COrvHtmlEventMap::OnElementEvent(const ElementEvent& event, bool& handled) {
  // Each entry on its own: one that cannot run leaves the event to the other.
  const auto dispatch = [&](std::wstring_view id) {
    return Guarded(E_OUTOFMEMORY, [&] { return DispatchElementEvent(id, event, handled); });
  };
  const HRESULT result = dispatch(kAnyElement);
  return handled ? result : dispatch(event.sourceId);
}

HRESULT COrvHtmlEventMap::DispatchElementEvent(std::wstring_view id, const ElementEvent& event,
                                               bool& handled) {
  const auto found = m_events.find({event.code, std::wstring{id}});
  if (found == m_events.end()) return S_FALSE;
  if (event.sinking && found->second.phases == EventPhases::kBubbling) return S_FALSE;

  // A handler that closes its window empties the map while it runs.
  const Entry entry = found->second;
  handled = true;
  if (entry.handler) return entry.handler(event, handled);
  return CallBareHandler(entry.bareHandler, event, handled);
}

HRESULT COrvHtmlEventMap::CallBareHandler(const BareEventHandler& handler,
                                          const ElementEvent& event, bool& handled) {
  // A handler may run a modal loop, and so see another event of the document inside it.
  const ScopeExit restore{[this, outer = m_currentEvent, wasHandled = m_isHandled] {
    m_currentEvent = outer;
    m_isHandled = wasHandled;
  }};
  m_currentEvent = &event;
  m_isHandled = true;
  const HRESULT result = handler();
  handled = m_isHandled;
  return result;
}

HRESULT COrvHtmlEventMap::OnScriptCall(IOrvHTMLMethodParams& call, bool& handled) const {
  const char* name = call.GetName();
  const auto found = name ? m_scripts.find(name) : m_scripts.end();
  if (found == m_scripts.end()) return S_OK;

  const ScriptHandler handler = found->second;
  handled = true;
  return handler(call.GetArguments(), call.GetArgumentCount(), call.GetResult(), handled);
}

}  // namespace vo
