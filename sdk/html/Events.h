#pragma once

#include "sdk/Object.h"

namespace Json {
class Value;
}

inline constexpr GUID IID_IOrvHTMLEventParams = MakeId(0xA10000E2);
inline constexpr GUID IID_IOrvHTMLKeyParams = MakeId(0xA10000E3);
inline constexpr GUID IID_IOrvHTMLMethodParams = MakeId(0xA10000E4);

// Codes are plain numbers because kSinkingFlag is combined with them.
enum HtmlEventCode : int {
  kButtonClick = 0,
  kButtonStateChanged = 2,  // A check box or radio button; its state has changed already.
  kEditValueChanged = 4,
  kHyperlinkClick = 128,  // A link is followed when no handler takes its click.
  kSinkingFlag = 0x8000,
};

// The parameters of events reach a handler as IOrvBase and are asked for one of the interfaces
// below. Each event is offered twice, first sinking and then bubbling, until it is handled or its
// document has gone.

struct IOrvHTMLEventParams : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLEventParams;

  // An HtmlEventCode, with kSinkingFlag while the event sinks.
  virtual int GetCode() noexcept = 0;
  // Not zero while the event sinks.
  virtual UINT GetPhase() noexcept = 0;
  // Null for an element without an id.
  virtual const wchar_t* GetSourceId() noexcept = 0;
};

// Values of IOrvHTMLKeyParams::GetCommand.
inline constexpr UINT kKeyCommandBubbling = 0;
inline constexpr UINT kKeyCommandSinking = 1;

// Raised when a key goes down, and again when it comes up.
struct IOrvHTMLKeyParams : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLKeyParams;

  virtual UINT GetCommand() noexcept = 0;
  // A virtual-key code.
  virtual UINT GetKeyCode() noexcept = 0;
  virtual bool IsKeyUp() noexcept = 0;
};

// A call from a document's script. The values belong to the parameters.
struct IOrvHTMLMethodParams : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLMethodParams;

  virtual const char* GetName() noexcept = 0;
  virtual UINT GetArgumentCount() noexcept = 0;
  virtual const Json::Value* GetArguments() noexcept = 0;
  virtual Json::Value* GetResult() noexcept = 0;
};
