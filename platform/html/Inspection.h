#pragma once

#include "sdk/html/Element.h"

// What the stand-in engine offers beyond the real one, so that its windows can be driven.
namespace vo::standin {

// The class of every view's window. Its window text is the address of its document.
inline constexpr wchar_t kHtmlViewClass[] = L"OrvHTMLView";

// Sent to a view's window on its own thread; answers its IOrvHTMLDocument (not counted) or null.
inline constexpr UINT kGetHtmlDocumentMessage = WM_USER + 1;

// Had from an element by QueryInterface.
struct IElementInspector : IOrvBase {
  static constexpr GUID kId = MakeId(0xA10000EA);

  // What a reader sees: hidden parts left out, blocks and runs of white space parted by one space.
  virtual HRESULT GetShownText(IOrvHTMLString** text) noexcept = 0;
  // In the view's coordinates. For a link that wraps, the middle of its rectangle may lie beside
  // it. S_FALSE for an element that is not shown.
  virtual HRESULT GetClickPoint(POINT* point) noexcept = 0;
};

}  // namespace vo::standin
