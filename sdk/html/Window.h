#pragma once

#include "sdk/Object.h"
#include "sdk/html/View.h"

inline constexpr GUID CLSID_OrvHTMLWindow = MakeId(0xC1000055);
inline constexpr GUID IID_IOrvHTMLWindow = MakeId(0xA1000050);
inline constexpr GUID IID_IOrvHTMLWindowHandler = MakeId(0xA1000051);
inline constexpr GUID IID_IHTMLWindowDocumentCallbacks = MakeId(0xA100003F);
inline constexpr GUID IID_IOrvHTMLWindowControl = MakeId(0xA10000E9);

// Window classes of the engine's modeless and modal top-level windows.
inline constexpr wchar_t kOrvHTMLWindowClass[] = L"OrvHTMLWindow";
inline constexpr wchar_t kOrvHTMLDialogClass[] = L"OrvHTMLDialog";

// A top-level window whose whole client area is one document. It opens at the document's preferred
// size, centred on its parent. A document handler that answers IOrvHTMLWindowHandler is called in
// the order AdjustStyle, SetWindow, the load, OnInitialized. A failed load leaves no window.
struct IOrvHTMLWindow : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLWindow;

  // The window stays hidden until Show.
  virtual HRESULT Create(HWND parent, IOrvHTMLDocumentHandler* handler, HWND* window) noexcept = 0;
  // Runs until EndDialog, or until the window is closed, which gives IDCANCEL. A parent that cannot
  // own the dialog (it has gone, or is another process's) answers E_ACCESSDENIED before the handler
  // is called; the desktop window and null stand for no owner.
  virtual HRESULT DoModal(HWND parent, IOrvHTMLDocumentHandler* handler,
                          INT_PTR* result) noexcept = 0;
  // Harmless when there is no window.
  virtual HRESULT Close() noexcept = 0;
  virtual HRESULT SetPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) noexcept = 0;
  virtual HRESULT Show(int command) noexcept = 0;
};

// Sees a window's messages before the engine does, and answers true for one that it has handled.
// It is not counted: it must be part of the window's document handler.
struct IOrvHTMLMessageHandler {
  virtual bool ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT* result, DWORD mapId) noexcept = 0;

 protected:
  ~IOrvHTMLMessageHandler() = default;
};

// A document's hold on its window; the operations are those of Windows. It does not keep the window
// alive, and answers E_UNEXPECTED once that has gone.
struct IOrvHTMLWindowControl : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLWindowControl;

  virtual HRESULT SetMessageHandler(IOrvHTMLMessageHandler* handler) noexcept = 0;
  // Ends a modal run with the result, or closes a modeless window. No further event is raised.
  virtual HRESULT EndDialog(INT_PTR result) noexcept = 0;
  virtual HRESULT GetWindowRect(RECT* rect) noexcept = 0;
  // Flags other than zero are passed to a SetWindowPos that neither moves nor sizes.
  virtual HRESULT ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) noexcept = 0;
  virtual HRESULT ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) noexcept = 0;
  // The kind is ICON_SMALL or ICON_BIG.
  virtual HRESULT SetIcon(HICON icon, UINT kind) noexcept = 0;
  virtual HRESULT SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy,
                               UINT flags) noexcept = 0;
  virtual HRESULT SetWindowText(const wchar_t* text) noexcept = 0;
  virtual HRESULT ShowWindow(int command) noexcept = 0;
  virtual HRESULT PostMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept = 0;
};

struct HtmlWindowStyles {
  DWORD style = 0;
  DWORD extendedStyle = 0;
};

struct IOrvHTMLWindowHandler : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLWindowHandler;

  virtual HRESULT SetWindow(IOrvHTMLWindowControl* control) noexcept = 0;
  // The styles that the window is about to be created with.
  virtual HRESULT AdjustStyle(HtmlWindowStyles* styles) noexcept = 0;
  // The view's GetHwnd gives the top-level window.
  virtual HRESULT OnInitialized(IOrvHTMLView* view) noexcept = 0;
};

// Questions that a window may put to its document; E_NOTIMPL leaves the answer to the engine.
struct IHTMLWindowDocumentCallbacks : IOrvBase {
  static constexpr GUID kId = IID_IHTMLWindowDocumentCallbacks;

  virtual HRESULT CanClose(bool* allowed) noexcept = 0;
};
