// What a test of pop-ups needs, be it of the linked code or of the built DLL. Its suite has to be
// named ...OnDesktop.
#pragma once

#include <vector>

#include "platform/common/ImportPatch.h"
#include "platform/host/HostWindow.h"
#include "platform/html/driver/LiveDocument.h"
#include "support/Window.h"

namespace vo {

// An empty window on the screen.
class CPlainWindow final : public CWindowImpl {
 public:
  CPlainWindow(const wchar_t* className, const WindowOptions& options);

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
};

// The least that a browser needs on the screen to own pop-ups and dialogs: a top-level window, and
// in it one for the page.
class CBareBrowserWindows {
 public:
  static constexpr RECT kTopRect{0, 0, 1024, 768};
  static constexpr RECT kPageRect{0, 140, 1024, 768};

  CBareBrowserWindows();

  void GiveTo(standin::CHostWindow& window) const { window.Browser().SetWindows(Top(), Page()); }
  [[nodiscard]] HWND Top() const noexcept { return m_top.Handle(); }
  [[nodiscard]] HWND Page() const noexcept { return m_page.Handle(); }

 private:
  CPlainWindow m_top;
  CPlainWindow m_page;
};

// Notes the window hooks that one module sets.
class CHookWatch {
 public:
  explicit CHookWatch(HMODULE module = GetModuleHandleW(nullptr)) noexcept;

  // The WH_* types of those that are in place, oldest first.
  [[nodiscard]] std::vector<int> Types() const;

 private:
  standin::CImportPatch m_set;
  standin::CImportPatch m_remove;
};

// Of this thread, shown or still hidden; null when there is none.
[[nodiscard]] HWND FindPopupWindow();

// Skips the wait of the pop-up that has loaded its document, and answers that document. Throws when
// there is no such pop-up.
standin::CLiveDocument ShowPendingPopup();

// Lets the pop-up's auto-close time run out. False, and nothing happens, when none is running.
bool ExpireAutoClose();

}  // namespace vo
