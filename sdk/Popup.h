// The pop-up window, and the client that gives it its content and hears of its events.
#pragma once

#include <windows.h>

#include "sdk/Object.h"
#include "sdk/host/BrowserWindow.h"
#include "sdk/host/UIHost.h"
#include "sdk/html/Document.h"

inline constexpr GUID IID_IPopupWindow = MakeId(0xA1000065);
inline constexpr GUID IID_IPopupClient = MakeId(0xA1000068);

// One window of this class exists on the desktop at a time. Its user data is its PopupKind.
inline constexpr wchar_t kPopupWindowClass[] = L"ORVUICTRLPOPUPWND";

// How a pop-up is shown, and what makes it go away. A value without a name is shown activated, and
// goes when the user clicks elsewhere.
enum class PopupKind : UINT {
  kPopupKindNone = 0,
  kPopupKindToolbarPanel = 2,
  kPopupKindHoverPanel = 3,  // Goes when the pointer leaves it and its anchor.
  kPopupKindDropDown = 4,    // Leaves the focus with its anchor.
  kPopupKindNotification = 5,
  kPopupKindTimedPanel = 6,       // Its auto-close time does not run under the pointer.
  kPopupKindModalOwner = 7,       // Stays while the browser shows a modal window over it.
  kPopupKindElementAnchored = 8,  // As high as the browser's content area, which it follows.
  kPopupKindHostPanel = 9,        // Stays when the strip of the toolbar is clicked.
  kPopupKindFlat = 10,            // Has no shadow, and takes no focus.
  kPopupKindOwned = 11,           // Never shown without its owner.
  kPopupKindOfferPage = 14,       // Its client may refuse a dismissal.
};
using enum PopupKind;

// Where a pop-up stands against its anchor. The first three are below it, and a value without a
// name is centred.
enum class PopupAlignment : UINT {
  kPopupAlignLeft = 1,
  kPopupAlignCenter = 2,
  kPopupAlignRight = 3,
  kPopupAlignBeside = 4,
  kPopupAlignAbove = 5,
};
using enum PopupAlignment;

enum class PopupState : UINT {
  kPopupClosed = 0,
  kPopupShown = 1,
  kPopupPending = 2,  // Created, and hidden until shortly after its document is complete.
};
using enum PopupState;

// Called on the thread of the pop-up. The client may close the pop-up from inside any of these.
struct IPopupClient : IOrvBase {
  static constexpr GUID kId = IID_IPopupClient;

  // Once for each pop-up, while it is still hidden.
  virtual HRESULT OnDocumentComplete(IOrvHTMLDocument* document) noexcept = 0;
  // At each layout, with the rectangle on the screen that the pop-up is about to take.
  virtual HRESULT OnAdjustRect(int* x, int* y, int* cx, int* cy) noexcept = 0;
  // In the bubbling phase only. `sourceId` is empty, never null, for an element without an id.
  virtual HRESULT OnBehaviorEvent(orvhtml::IElement* target, orvhtml::IElement* source,
                                  const wchar_t* sourceId, int code, IOrvBase* params,
                                  bool* handled) noexcept = 0;
  // In both phases. An Esc that is left unhandled closes the pop-up.
  virtual HRESULT OnKey(orvhtml::IElement* target, orvhtml::IElement* source, IOrvBase* params,
                        bool* handled) noexcept = 0;
  // While the window is being destroyed, with false. An offer page is also asked before it is
  // dismissed, and stays when the answer is a failure.
  virtual HRESULT OnBeforeDismiss(bool onlyIfOpen) noexcept = 0;
  // After the first layout, just before the window appears. `root` may be null.
  virtual HRESULT OnBeforeShow(orvhtml::IElement* root) noexcept = 0;
};

// One showing of one document: SetContent, SetPlacement, SetEventSink, Show, LoadDocument. A closed
// pop-up is destroyed, and the next one takes a new object. It belongs to the thread that shows it;
// only Close and GetState may be called from another.
struct IPopupWindow : IOrvBase {
  static constexpr GUID kId = IID_IPopupWindow;

  // Closes any other pop-up and creates the hidden window. `anchor` is in screen coordinates.
  // After a failure the pop-up has let go of its client and its content.
  virtual HRESULT Show(HWND owner, const RECT* anchor, IBrowserWindow* browser,
                       PopupKind kind) noexcept = 0;
  // `module` holds the document; what that refers to may also be in the extra modules.
  virtual HRESULT SetContent(HMODULE module, const wchar_t* url, const HMODULE* extraModules,
                             UINT count) noexcept = 0;
  virtual HRESULT SetPlacement(int offsetX, int offsetY, PopupAlignment alignment) noexcept = 0;
  // The client is held until the window is destroyed.
  virtual HRESULT SetEventSink(IPopupClient* client) noexcept = 0;

  // The time runs from this call, and 0 is never. S_FALSE, and no effect, while closed.
  virtual HRESULT SetAutoCloseTimeout(UINT milliseconds) noexcept = 0;
  virtual HRESULT GetAutoCloseTimeout(UINT* milliseconds) noexcept = 0;

  virtual HRESULT GetAlignment(PopupAlignment* alignment) noexcept = 0;
  virtual HRESULT GetHwnd(HWND* window) noexcept = 0;
  virtual HRESULT GetMonitorWorkArea(POINT point, RECT* area) noexcept = 0;
  virtual HRESULT GetState(PopupState* state) noexcept = 0;

  // Fits the window to what the document has become.
  virtual HRESULT Relayout() noexcept = 0;
  // The same from the message loop; with `now`, at once as well.
  virtual HRESULT RelayoutAsync(bool now) noexcept = 0;

  // A pop-up whose document cannot be loaded is closed.
  virtual HRESULT LoadDocument() noexcept = 0;
  // Does not ask the client.
  virtual HRESULT Close(bool onlyIfOpen, bool restoreFocus) noexcept = 0;
  // Has the window appear shortly; called for the client once the document is complete.
  virtual HRESULT ShowDeferred() noexcept = 0;
  // Element-anchored pop-ups and host panels need one; 0 is none.
  virtual HRESULT SetWindowId(WindowId windowId) noexcept = 0;
  // E_FAIL while no document is loaded.
  virtual HRESULT GetDocument(IOrvHTMLDocument** document) noexcept = 0;
};
