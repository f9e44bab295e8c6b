#include "htmlui/document/OrvHtmlEventMap.h"

namespace vo {

void COrvHtmlEventMap::AddEntry(HtmlEventCode code, std::wstring_view id, EventHandler handler,
                                EventPhases phases) {
  m_events.insert_or_assign({code, std::wstring{id.empty() ? kAnyElement : id}},
                            Entry{std::move(handler), phases});
}

void COrvHtmlEventMap::AddEntry(HtmlEventCode code, std::wstring_view id,
                                std::function<HRESULT()> handler) {
  AddEntry(code, id,
           [handler = std::move(handler)](const ElementEvent&, bool&) { return handler(); });
}

void COrvHtmlEventMap::AddScriptEntry(std::string_view name, ScriptHandler handler) {
  m_scripts.insert_or_assign(std::string{name}, std::move(handler));
}

void COrvHtmlEventMap::Clear() noexcept {
  m_events.clear();
  m_scripts.clear();
}

HRESULT COrvHtmlEventMap::OnElementEvent(const ElementEvent& event, bool& handled) const {
  const HRESULT result = DispatchElementEvent(kAnyElement, event, handled);
  return handled ? result : DispatchElementEvent(event.sourceId, event, handled);
}

HRESULT COrvHtmlEventMap::DispatchElementEvent(std::wstring_view id, const ElementEvent& event,
                                               bool& handled) const {
  const auto found = m_events.find({event.code, std::wstring{id}});
  if (found == m_events.end()) return S_FALSE;
  if (event.sinking && found->second.phases == EventPhases::kBubbling) return S_FALSE;

  // A handler that closes its window empties the map while it runs.
  const EventHandler handler = found->second.handler;
  handled = true;
  return handler(event, handled);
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
