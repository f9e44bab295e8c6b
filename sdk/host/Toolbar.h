// The toolbar of one window: the host shows it, and the library's controls supply its documents.
// Every BSTR handed out is the caller's to free.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

#include "sdk/Object.h"

inline constexpr GUID IID_IUICtrl = MakeId(0xA1000080);
inline constexpr GUID IID_IToolbarDocument = MakeId(0xA10000CC);
inline constexpr GUID IID_IToolbarElement = MakeId(0xA10000CD);
inline constexpr GUID IID_IHtmlKeyEvent = MakeId(0xA10000CE);

// Not BrowserType: the host numbers the browsers differently when it asks for documents.
enum class ToolbarBrowserKind : uint32_t {
  kToolbarKindIE = 0,
  kToolbarKindFirefox = 1,
  kToolbarKindChrome = 2,
};
using enum ToolbarBrowserKind;

enum class ToolbarControlId : uint32_t {
  kControlSearchBox = 11,
  kControlSiteRating = 12,
  kControlShoppingGuarantee = 13,
  kControlSettings = 106,
};
using enum ToolbarControlId;

enum class ToolbarEventCode : uint32_t {
  kToolbarClick = 0,
  kToolbarFocus = 3,
  kToolbarBlur = 4,
  // The event data answers IHtmlKeyEvent.
  kToolbarKey = 5,
  // From the browser extension. The event data is a data collection of the two strings below.
  kToolbarMessage = 6,
};
using enum ToolbarEventCode;

inline constexpr uint32_t kToolbarMessageNameItem = 1;
inline constexpr uint32_t kToolbarMessageTextItem = 2;

// Where the document keeps its tooltips: in "title" attributes, or in elements of their own.
enum class ToolbarFormFactor : uint32_t {
  kFormFactorHtml = 0,
  kFormFactorXul = 1,
};
using enum ToolbarFormFactor;

struct IHtmlKeyEvent : IOrvBase {
  static constexpr GUID kId = IID_IHtmlKeyEvent;

  virtual HRESULT GetKeyCode(uint32_t* virtualKey) noexcept = 0;
  virtual HRESULT IsKeyDown(bool* down) noexcept = 0;

  // Set while the key is meant for something else, as when Alt is held.
  virtual HRESULT GetAuxFlag(bool* flag) noexcept = 0;
};

struct IToolbarElement : IOrvBase {
  static constexpr GUID kId = IID_IToolbarElement;

  virtual HRESULT SetText(const wchar_t* text) noexcept = 0;

  // An attribute that the element lacks gives S_FALSE and a null value.
  virtual HRESULT GetAttribute(const wchar_t* name, BSTR* value) noexcept = 0;
  virtual HRESULT SetAttribute(const wchar_t* name, const wchar_t* value) noexcept = 0;

  // Shows what has been changed.
  virtual HRESULT Refresh() noexcept = 0;

  // In screen coordinates.
  virtual HRESULT GetRect(RECT* rect) noexcept = 0;

  // The content of a text field.
  virtual HRESULT GetValue(BSTR* value) noexcept = 0;
  virtual HRESULT SetValue(const wchar_t* value) noexcept = 0;
};

// A control on the toolbar. The host calls it on the window's thread, and never from inside
// RegisterControl or UnregisterControl.
struct IUICtrl : IOrvBase {
  static constexpr GUID kId = IID_IUICtrl;

  // Names the control's HTML resource, and an alternative for a toolbar with little room. Whatever
  // the documents refer to is looked for in `resourceModule`, then in `ownModule`.
  virtual HRESULT GetDocuments(ToolbarBrowserKind kind, HMODULE* resourceModule, HMODULE* ownModule,
                               BSTR* document, BSTR* secondDocument) noexcept = 0;

  virtual HRESULT OnDocumentComplete() noexcept = 0;

  // `data` is null unless the code says otherwise. `handled` arrives false; setting it keeps a key
  // from the browser.
  virtual HRESULT OnElementEvent(ToolbarEventCode code, const wchar_t* elementId,
                                 IToolbarElement* element, IOrvBase* data,
                                 bool* handled) noexcept = 0;

  // The document's elements are gone: for good when `closing` is set, else to be loaded again.
  virtual HRESULT OnDocumentRelease(bool closing) noexcept = 0;
};

// Per window. It holds a reference on each control until that is unregistered.
struct IToolbarDocument : IOrvBase {
  static constexpr GUID kId = IID_IToolbarDocument;

  // Fails while no loaded document has the element.
  virtual HRESULT GetElement(const wchar_t* id, IToolbarElement** element) noexcept = 0;

  // The control's document is loaded later.
  virtual HRESULT RegisterControl(ToolbarControlId id, IUICtrl* control) noexcept = 0;
  virtual HRESULT UnregisterControl(IUICtrl* control) noexcept = 0;

  // The names by which the browser's menus list the toolbar and a control.
  virtual HRESULT SetToolbarName(const wchar_t* name) noexcept = 0;
  virtual HRESULT SetControlText(IUICtrl* control, const wchar_t* text) noexcept = 0;

  virtual HRESULT GetFormFactor(ToolbarFormFactor* formFactor) noexcept = 0;

  // In screen coordinates.
  virtual HRESULT GetRect(RECT* rect) noexcept = 0;

  // Lays the toolbar out again, as after a control has joined it late.
  virtual HRESULT Update() noexcept = 0;
};
