#include "platform/html/engine/Input.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/html/engine/Document.h"
#include "platform/html/engine/page/Controls.h"

namespace vo::standin::html {
namespace {

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

bool IsHeld(int key) { return GetKeyState(key) < 0; }

HCURSOR CursorOver(const Node& node) {
  const std::string name = node ? node->css().get_cursor() : "";
  return LoadCursorW(nullptr, name == "pointer" ? IDC_HAND
                              : name == "text"  ? IDC_IBEAM
                                                : IDC_ARROW);
}

bool IsDraggable(const Node& node) { return HasAttribute(node, "role", "draggable"); }

}  // namespace

CPage& CInput::Page() const { return *m_document.Page(); }

std::optional<LRESULT> CInput::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: OnMouseMove(PointOf(lParam)); return 0;
    case WM_MOUSELEAVE: ShowMouse(nullptr, Page().GetAttention().pressed); return 0;
    case WM_SETCURSOR: SetCursor(CursorOver(Page().GetAttention().hovered)); return TRUE;
    case WM_LBUTTONDOWN: OnButtonDown(PointOf(lParam)); return 0;
    case WM_LBUTTONUP: OnButtonUp(PointOf(lParam)); return 0;
    case WM_CAPTURECHANGED: ShowMouse(Page().GetAttention().hovered, nullptr); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: ShowFocus(message == WM_SETFOCUS); return 0;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam)); return 0;
    case WM_KEYUP: m_document.RaiseKey({static_cast<UINT>(wParam), true}, KeyTarget()); return 0;
    case WM_CHAR: OnCharacter(static_cast<wchar_t>(wParam)); return 0;
    default: return std::nullopt;
  }
}

void CInput::Focus(const Node& node, bool showsRing) {
  m_focus = node;
  m_showsRing = showsRing;
  ShowFocus(m_document.View() && GetFocus() == m_document.View());
}

UINT CInput::FocusStateOf(const Node& node) const {
  if (node != m_focus) return 0;
  return orvhtml::kStateFocus | (m_showsRing ? orvhtml::kStateTabFocus : 0);
}

void CInput::ShowFocus(bool hasKeyboard) {
  Attention attention = Page().GetAttention();
  const Node before = std::exchange(attention.focused, hasKeyboard ? m_focus : nullptr);
  attention.showsFocusRing = m_showsRing;
  Page().SetAttention(attention);
  if (before == attention.focused) return;

  if (CField* field = AsField(before)) field->SetFocused(false);
  if (CField* field = AsField(attention.focused)) field->SetFocused(true);
  m_document.NotifyFocus(before, false);
  m_document.NotifyFocus(attention.focused, true);
}

void CInput::ShowMouse(const Node& hovered, const Node& pressed) {
  Attention attention = Page().GetAttention();
  attention.hovered = hovered;
  attention.pressed = pressed;
  Page().SetAttention(attention);
}

void CInput::OnMouseMove(POINT point) {
  TRACKMOUSEEVENT tracking{sizeof(tracking), TME_LEAVE, m_document.View(), HOVER_DEFAULT};
  TrackMouseEvent(&tracking);
  ShowMouse(Page().NodeAt(point), Page().GetAttention().pressed);
}

void CInput::OnButtonDown(POINT point) {
  const Node hit = Page().NodeAt(point);
  const Node control = ControlFor(Page().Root(), hit);
  const bool entersField = AsField(control) && control != Page().GetAttention().focused;
  Focus(control, false);
  if (m_document.View()) SetFocus(m_document.View());
  if (entersField) AsField(control)->SelectAll();

  // A handler that heard of the focus may have closed the document.
  HWND view = m_document.View();
  if (!view) return;
  if (control) {
    SetCapture(view);
    ShowMouse(hit, control);
  } else if (Closest(hit, IsDraggable)) {
    SendMessageW(GetAncestor(view, GA_ROOT), WM_NCLBUTTONDOWN, HTCAPTION, GetMessagePos());
  }
}

void CInput::OnButtonUp(POINT point) {
  const Node pressed = Page().GetAttention().pressed;
  if (!pressed) return;
  const Node hit = Page().NodeAt(point);
  ReleaseCapture();
  if (ControlFor(Page().Root(), hit) == pressed) Activate(pressed, hit);
}

Node CInput::KeyTarget() const { return m_focus ? m_focus : Page().Body(); }

void CInput::OnKeyDown(UINT key) {
  m_swallowsCharacter = m_document.RaiseKey({key, false}, KeyTarget());
  if (m_swallowsCharacter) return;

  const Node focus = m_focus;
  if (key == VK_TAB) {
    FocusNext(IsHeld(VK_SHIFT));
  } else if (key == VK_RETURN) {
    PressEnter();
  } else if (AsField(focus)) {
    EditWithKey(focus, key);
  } else if (key == VK_SPACE && std::ranges::count(Page().Controls(), focus) != 0) {
    Activate(focus, focus);
  }
}

void CInput::OnCharacter(wchar_t character) {
  const Node focus = m_focus;
  if (std::exchange(m_swallowsCharacter, false) || !AsField(focus)) return;
  if (AsField(focus)->Insert(character)) {
    Page().Touch();
    m_document.RaiseEvent(kEditValueChanged, focus, focus);
  }
}

void CInput::EditWithKey(const Node& field, UINT key) {
  Page().Touch();
  if (key == 'A' && IsHeld(VK_CONTROL)) {
    AsField(field)->SelectAll();
  } else if (AsField(field)->PressKey(key)) {
    m_document.RaiseEvent(kEditValueChanged, field, field);
  }
}

void CInput::FocusNext(bool backwards) {
  std::vector<Node> controls = Page().Controls();
  if (controls.empty()) return;
  if (backwards) std::ranges::reverse(controls);

  auto next = std::ranges::find(controls, m_focus);
  if (next != controls.end()) ++next;
  if (next == controls.end()) next = controls.begin();
  Focus(*next, true);
  if (CField* field = AsField(*next)) field->SelectAll();
}

void CInput::PressEnter() {
  const std::vector<Node> controls = Page().Controls();
  const ControlKind focusKind = KindOf(m_focus);
  const bool pressesFocus = focusKind == ControlKind::kButton || focusKind == ControlKind::kLink;
  const auto chosen = std::ranges::find_if(controls, [&](const Node& control) {
    return pressesFocus ? control == m_focus : HasAttribute(control, "default");
  });
  if (chosen != controls.end()) Activate(*chosen, *chosen);
}

void CInput::Activate(const Node& control, const Node& target) {
  switch (const ControlKind kind = KindOf(control)) {
    case ControlKind::kButton: m_document.RaiseEvent(kButtonClick, target, control); break;
    case ControlKind::kLink: m_document.RaiseEvent(kHyperlinkClick, target, control); break;
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      if (const bool was = HasAttribute(control, "checked");
          !was || kind == ControlKind::kCheckBox) {
        Page().SetChecked(control, !was);
        m_document.RaiseEvent(kButtonStateChanged, target, control);
      }
      break;
    case ControlKind::kField:
    case ControlKind::kNone: break;
  }
}

}  // namespace vo::standin::html
