// The page that a browser window shows. Every BSTR handed out is the caller's to free.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

#include "sdk/Object.h"
#include "sdk/host/UIHost.h"

inline constexpr GUID IID_IBrowserDocument = MakeId(0xA10000C1);
inline constexpr GUID IID_IBrowserElement = MakeId(0xA10000C2);
inline constexpr GUID IID_IBrowserElementEvent = MakeId(0xA10000C3);
inline constexpr GUID IID_IBrowserElementEventSink = MakeId(0xA10000C4);
inline constexpr GUID IID_IChromePageProxy = MakeId(0xA10000C5);
inline constexpr GUID IID_IPageDocument = MakeId(0xA10000C6);
inline constexpr GUID IID_IPageFrame = MakeId(0xA10000C7);
inline constexpr GUID IID_IPageElementList = MakeId(0xA10000C8);
inline constexpr GUID IID_IPageElement = MakeId(0xA10000C9);

struct IBrowserElement;

struct IBrowserElementEvent : IOrvBase {
  static constexpr GUID kId = IID_IBrowserElementEvent;

  virtual HRESULT GetSourceElement(IBrowserElement** element) noexcept = 0;
};

struct IBrowserElementEventSink : IOrvBase {
  static constexpr GUID kId = IID_IBrowserElementEventSink;

  virtual HRESULT OnElementEvent(IBrowserElementEvent* event) noexcept = 0;
};

// The event mask for an element that is pressed, by mouse or by keyboard.
inline constexpr uint32_t kElementPressedEvents = 0x84;

struct IBrowserElement : IOrvBase {
  static constexpr GUID kId = IID_IBrowserElement;

  // An attribute that the element lacks gives S_FALSE and a null value.
  virtual HRESULT GetAttribute(const wchar_t* name, BSTR* value) noexcept = 0;
  virtual HRESULT SetAttribute(const wchar_t* name, const wchar_t* value) noexcept = 0;

  // Plain text, never markup.
  virtual HRESULT SetText(const wchar_t* text) noexcept = 0;

  // The page holds the sink until the window leaves it, whatever becomes of the cookie.
  virtual HRESULT AttachEventSink(uint32_t eventMask, IBrowserElementEventSink* sink,
                                  IOrvBase** cookie) noexcept = 0;
};

// Chrome's pages live in another process: their documents have no elements to hand out, and answer
// IChromePageProxy instead.
struct IBrowserDocument : IOrvBase {
  static constexpr GUID kId = IID_IBrowserDocument;

  virtual HRESULT GetUrl(BSTR* url) noexcept = 0;
  virtual HRESULT GetElementById(const wchar_t* id, IBrowserElement** element) noexcept = 0;
  virtual HRESULT GetBody(IBrowserElement** body) noexcept = 0;

  // Calls it without arguments, and fails when the page has no such function. `result` may be null.
  virtual HRESULT CallScriptFunction(const wchar_t* name, VARIANT* result) noexcept = 0;
};

struct IChromePageProxy : IOrvBase {
  static constexpr GUID kId = IID_IChromePageProxy;

  // Chrome's own id of the window around the tab, which is not the host's WindowId.
  virtual HRESULT GetWindowId(int32_t* chromeWindowId) noexcept = 0;
  virtual HRESULT GetUrl(BSTR* url) noexcept = 0;
  virtual HRESULT SetElementHtml(const wchar_t* id, WindowId windowId,
                                 const wchar_t* html) noexcept = 0;
  virtual HRESULT SetElementText(const wchar_t* id, WindowId windowId,
                                 const wchar_t* text) noexcept = 0;
  virtual HRESULT SetElementAttribute(const wchar_t* id, WindowId windowId, const wchar_t* name,
                                      const wchar_t* value) noexcept = 0;

  // Waits for the page's reply.
  virtual HRESULT SendJsonMessage(const char* utf8Json, uint32_t timeoutMs,
                                  BSTR* reply) noexcept = 0;
};

// What follows is the read-only view of a page that comes with an address update.

struct IPageElement : IOrvBase {
  static constexpr GUID kId = IID_IPageElement;

  // Empty for an element that is not shown.
  virtual HRESULT GetRect(RECT* rect) noexcept = 0;

  // An attribute that the element lacks gives S_FALSE and a null value.
  virtual HRESULT GetAttribute(const wchar_t* name, BSTR* value) noexcept = 0;
  virtual HRESULT GetValue(BSTR* value) noexcept = 0;
};

struct IPageElementList : IOrvBase {
  static constexpr GUID kId = IID_IPageElementList;

  virtual HRESULT GetCount(uint32_t* count) noexcept = 0;
  virtual HRESULT GetItem(uint32_t index, IPageElement** element) noexcept = 0;
};

struct IPageDocument;

struct IPageFrame : IOrvBase {
  static constexpr GUID kId = IID_IPageFrame;

  virtual HRESULT GetDocument(IPageDocument** document) noexcept = 0;
};

struct IPageDocument : IOrvBase {
  static constexpr GUID kId = IID_IPageDocument;

  virtual HRESULT GetElementsByTagName(const wchar_t* tag,
                                       IPageElementList** elements) noexcept = 0;

  // Fails for a page without a frame.
  virtual HRESULT GetFrame(IPageFrame** frame) noexcept = 0;
};
