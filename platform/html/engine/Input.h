#pragma once

#include <windows.h>

#include <optional>

#include "platform/html/engine/page/Page.h"

namespace vo::standin::html {

class CDocument;

// Turns the mouse and key messages of a view into the focus and the events of its document.
class CInput {
 public:
  explicit CInput(CDocument& document) : m_document{document} {}

  // Empty for a message that is left to Windows.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // The focused element is remembered while the keyboard is with another window.
  void Focus(const Node& node, bool showsRing);
  [[nodiscard]] UINT FocusStateOf(const Node& node) const;

 private:
  [[nodiscard]] CPage& Page() const;
  void ShowFocus(bool hasKeyboard);
  void ShowMouse(const Node& hovered, const Node& pressed);

  void OnMouseMove(POINT point);
  void OnButtonDown(POINT point);
  void OnButtonUp(POINT point);
  void OnKeyDown(UINT key);
  void OnCharacter(wchar_t character);

  [[nodiscard]] Node KeyTarget() const;
  void FocusNext(bool backwards);
  void PressEnter();
  void EditWithKey(const Node& field, UINT key);
  void Activate(const Node& control, const Node& target);

  CDocument& m_document;
  Node m_focus;
  bool m_showsRing = false;
  bool m_swallowsCharacter = false;
};

}  // namespace vo::standin::html
