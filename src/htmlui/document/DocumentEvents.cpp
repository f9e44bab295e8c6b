#include "htmlui/document/DocumentEvents.h"

#include "support/Text.h"

namespace vo {

std::optional<ElementEvent> ReadElementEvent(orvhtml::IElement* target, orvhtml::IElement* source,
                                             IOrvBase* params) noexcept {
  const auto event = Query<IOrvHTMLEventParams>(params);
  if (!event) return std::nullopt;
  return ElementEvent{.code = static_cast<HtmlEventCode>(event->GetCode() & ~kSinkingFlag),
                      .sinking = event->GetPhase() != 0,
                      .sourceId = ViewOf(event->GetSourceId()),
                      .source = source,
                      .target = target,
                      .params = params};
}

std::optional<KeyEvent> ReadKeyEvent(IOrvBase* params) noexcept {
  const auto event = Query<IOrvHTMLKeyParams>(params);
  if (!event) return std::nullopt;
  return KeyEvent{.key = event->GetKeyCode(),
                  .isKeyUp = event->IsKeyUp(),
                  .sinking = event->GetCommand() != kKeyCommandBubbling};
}

}  // namespace vo
