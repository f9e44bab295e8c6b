#pragma once

#include "sdk/Object.h"
#include "sdk/html/Document.h"

inline constexpr GUID CLSID_OrvHTMLView = MakeId(0xC1000039);
inline constexpr GUID IID_IOrvHTMLView = MakeId(0xA100004B);

// Shows one document in a child window. Where the top-level window has a colour key, whatever the
// document leaves unpainted is given that colour.
struct IOrvHTMLView : IOrvBase {
  static constexpr GUID kId = IID_IOrvHTMLView;

  virtual HRESULT Attach(HWND parent, const RECT* rect) noexcept = 0;
  // Destroys the view's window and lets go of the document and its handler, as the destruction of
  // the parent does too.
  virtual HRESULT Detach() noexcept = 0;
  virtual HRESULT GetHwnd(HWND* window) noexcept = 0;

  // The size, in pixels, that the content asks for as it stands now.
  virtual HRESULT GetPreferredHeight(int* height) noexcept = 0;
  virtual HRESULT GetPreferredWidth(int* width) noexcept = 0;
  virtual HRESULT GetRootElement(orvhtml::IElement** root) noexcept = 0;

  // Completes before it returns, in place of any earlier document. When the document cannot be had
  // the answer is that failure, and the handler gets no SetDocument.
  virtual HRESULT LoadDocument(IOrvHTMLDocumentHandler* handler) noexcept = 0;

  // Gives the view the keyboard focus. It also takes the focus by itself when its parent gets it.
  virtual HRESULT OnActivated() noexcept = 0;

  // As SetWindowPos. For the view of an IOrvHTMLWindow it is that window which is placed.
  virtual HRESULT SetPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) noexcept = 0;
};
