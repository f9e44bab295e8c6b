#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace vo::standin {

// A part of a window, as UI Automation describes it.
struct AccessibleNode {
  LONG role = 0;  // ROLE_SYSTEM_*
  std::wstring name;
  RECT rect{};
  HWND window = nullptr;
  std::vector<AccessibleNode> children;
};

// Stands in for UI Automation while it lives, in the apartment of the thread that makes it. It
// knows only the windows that are described to it. Its operations ask the probe, under
// "Automation.".
class CAutomationRegistration {
 public:
  CAutomationRegistration();
  ~CAutomationRegistration();
  CAutomationRegistration(const CAutomationRegistration&) = delete;
  CAutomationRegistration& operator=(const CAutomationRegistration&) = delete;

  // Describes the window that `root` names, in place of any earlier description.
  void Describe(AccessibleNode root);

  // Calls the handlers that wait for the window to close. Any thread may call.
  void RaiseWindowClosed(HWND window);
  [[nodiscard]] size_t HandlerCount() const;

  struct State;

 private:
  const std::shared_ptr<State> m_state;
  const HRESULT m_apartment;
  DWORD m_cookie = 0;
};

}  // namespace vo::standin
