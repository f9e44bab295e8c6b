// The small objects that the engine hands to its clients.
#pragma once

#include <string>

#include "platform/common/StandIn.h"
#include "sdk/html/Element.h"
#include "sdk/html/Events.h"

namespace vo::standin::html {

class CText final : public CStandIn<IOrvHTMLString> {
 public:
  explicit CText(std::wstring text) : m_text{std::move(text)} {}

  const wchar_t* GetText() noexcept override { return m_text.c_str(); }

 private:
  std::wstring m_text;
};

enum class Phase { kSinking, kBubbling };

class CEventParams final : public CStandIn<IOrvHTMLEventParams> {
 public:
  CEventParams(HtmlEventCode code, Phase phase, std::wstring sourceId)
      : m_code{code}, m_isSinking{phase == Phase::kSinking}, m_sourceId{std::move(sourceId)} {}

  int GetCode() noexcept override { return m_isSinking ? m_code | kSinkingFlag : m_code; }
  UINT GetPhase() noexcept override { return m_isSinking ? 1 : 0; }
  const wchar_t* GetSourceId() noexcept override {
    return m_sourceId.empty() ? nullptr : m_sourceId.c_str();
  }

 private:
  HtmlEventCode m_code;
  bool m_isSinking;
  std::wstring m_sourceId;
};

struct Keystroke {
  UINT key;
  bool isUp;
};

class CKeyParams final : public CStandIn<IOrvHTMLKeyParams> {
 public:
  CKeyParams(Keystroke stroke, Phase phase) : m_stroke{stroke}, m_phase{phase} {}

  UINT GetCommand() noexcept override {
    return m_phase == Phase::kSinking ? kKeyCommandSinking : kKeyCommandBubbling;
  }
  UINT GetKeyCode() noexcept override { return m_stroke.key; }
  bool IsKeyUp() noexcept override { return m_stroke.isUp; }

 private:
  Keystroke m_stroke;
  Phase m_phase;
};

}  // namespace vo::standin::html
