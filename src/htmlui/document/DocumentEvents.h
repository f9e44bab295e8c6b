// The engine's events as plain values. They are good for as long as the engine's call lasts.
#pragma once

#include <optional>
#include <string_view>

#include "htmlui/document/Element.h"
#include "sdk/html/Events.h"

namespace vo {

// Each event comes twice, first sinking and then bubbling, unless it is handled.
struct ElementEvent {
  HtmlEventCode code = kButtonClick;  // Without kSinkingFlag.
  bool sinking = false;
  std::wstring_view sourceId = L"";  // Empty for an element without an id.
  CElement source;                   // The button, link or field.
  CElement target;                   // The innermost element that was hit.
  IOrvBase* params = nullptr;
};

struct KeyEvent {
  UINT key = 0;  // A virtual-key code.
  bool isKeyUp = false;
  bool sinking = false;
};

// Nothing when there are no parameters, or they are of another kind of event.
[[nodiscard]] std::optional<ElementEvent> ReadElementEvent(orvhtml::IElement* target,
                                                           orvhtml::IElement* source,
                                                           IOrvBase* params) noexcept;
[[nodiscard]] std::optional<KeyEvent> ReadKeyEvent(IOrvBase* params) noexcept;

}  // namespace vo
