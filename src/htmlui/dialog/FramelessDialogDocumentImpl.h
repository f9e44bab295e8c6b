#pragma once

#include "htmlui/dialog/HTMLWindowDocumentImpl.h"

namespace vo::ui {

// A dialog without a frame, whose document draws the title bar and its buttons.
//
// The document's body says what the window may do, with the attributes "sizeable" and "nominimize",
// and learns from "max_buttons" that it is maximized. Its close button closes nothing unless the
// derived class makes it.
class CFramelessDialogDocumentImpl : public CHTMLWindowDocumentImpl {
 public:
  HRESULT AdjustStyle(HtmlWindowStyles* styles) noexcept override;
  HRESULT OnInitialized(IOrvHTMLView* view) noexcept override;
  bool ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT* result, DWORD mapId) noexcept override;

 protected:
  // An override of either calls this one first.
  void BuildEventMap(COrvHtmlEventMap& map) override;
  HRESULT OnDocumentComplete() override;

  virtual HRESULT OnClose() { return S_OK; }
  HRESULT OnMinimize() noexcept;
  HRESULT OnMaximize() noexcept;
  HRESULT OnSysCommandButton() noexcept;
  HRESULT PostCloseCommand() noexcept;

  // Lets the user move the window by any part of the page.
  void MakeDraggable() const noexcept;

 private:
  void TakeSizeFrom(IOrvHTMLView& view) noexcept;
  // Both answer whether the document asks for it.
  bool ApplySizeable() noexcept;
  bool ApplyMinimizable() noexcept;

  void OnSize(WPARAM kind) noexcept;
  bool OnSysCommand(HWND window, WPARAM command, LPARAM key, LRESULT& result) noexcept;
  UINT RunSystemMenu(HWND window) noexcept;

  HWND m_window = nullptr;
  SIZE m_size{};
};

}  // namespace vo::ui
