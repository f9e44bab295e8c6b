// How the product's components take part in the toolbar of a window. Every BSTR handed out is the
// caller's to free.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

#include "sdk/Object.h"
#include "sdk/RatingState.h"

struct IPopupWindow;

inline constexpr GUID IID_IUIExtensionSrvc = MakeId(0xA1000056);
inline constexpr GUID IID_IUIExtensionClient = MakeId(0xA1000156);
inline constexpr GUID IID_IToolbarEventTarget = MakeId(0xA1000157);
inline constexpr GUID IID_INameValueEnumerator = MakeId(0xA1000158);

// The class id is also an interface id, which gives the dialog's IOrvHTMLDocumentHandler. The
// caller runs it in a window of the HTML library.
inline constexpr GUID CLSID_ReportSiteDlg = MakeId(0xB100005B);

// Never 0 when it stands for a client.
using UIExtClientId = uint32_t;

// The bits of a registration. Only the second changes what this library does.
enum UIExtClientKind : uint32_t {
  kUIExtClientKind1 = 0x1,
  kUIExtClientToolbarEvents = 0x2,
  kUIExtClientKind4 = 0x4,
  kUIExtClientKind8 = 0x8,
};

// The look of the status button. Any other value leaves the button without a class.
enum class ToolbarStatusKind : int32_t {
  kStatusUnchanged = 0,
  kStatusGreen = 1,
  kStatusAuthenticated = 2,
  kStatusRed = 3,
  kStatusGray = 4,
};
using enum ToolbarStatusKind;

// A client overrides what it wants to hear of. The service never calls the reserved slots.
struct IUIExtensionClient : IOrvBase {
  static constexpr GUID kId = IID_IUIExtensionClient;

  virtual HRESULT Reserved1() noexcept { return S_OK; }
  virtual HRESULT Reserved2() noexcept { return S_OK; }
  virtual HRESULT Reserved3() noexcept { return S_OK; }
  virtual HRESULT Reserved4() noexcept { return S_OK; }
  virtual HRESULT Reserved5() noexcept { return S_OK; }

  // Comes once for each kind that the client has, and only to those that registered in time.
  virtual HRESULT OnFirstToolbarEvent() noexcept { return S_OK; }
};

// Events of elements in the toolbar and its panes. Setting `handled` keeps an event from the sinks
// that come later.
struct IToolbarEventSink {
  virtual void OnClick(const wchar_t* elementId, BOOL* handled) noexcept = 0;
  virtual void OnElementNotify(const wchar_t* elementId, BOOL* handled) noexcept = 0;
  virtual void OnChange(const wchar_t* elementId, uint32_t value, BOOL* handled) noexcept = 0;
  virtual void OnCommand(uint32_t code, BOOL* handled) noexcept = 0;
  virtual void OnElementBroadcast(const wchar_t* elementId, uintptr_t argument) noexcept = 0;

 protected:
  ~IToolbarEventSink() = default;
};

// The counted way to a sink. The site-rating control answers it, for the host to raise events on;
// a client of the kind kUIExtClientToolbarEvents answers it to be offered those events first.
struct IToolbarEventTarget : IOrvBase, IToolbarEventSink {
  static constexpr GUID kId = IID_IToolbarEventTarget;
};

struct INameValueEnumerator : IOrvBase {
  static constexpr GUID kId = IID_INameValueEnumerator;

  virtual HRESULT GetPair(uint32_t index, BSTR* name, BSTR* value) noexcept = 0;
  virtual HRESULT GetCount(uint32_t* count) noexcept = 0;
};

// Per window; callable from any thread. A client id that is not registered answers E_INVALIDARG,
// unless an operation says otherwise.
struct IUIExtensionSrvc : IOrvBase {
  static constexpr GUID kId = IID_IUIExtensionSrvc;

  // `kinds` holds bits of UIExtClientKind; kinds 2 and 4 need a module. The module is searched for
  // resources until the client is unregistered, which may be done more than once.
  virtual HRESULT RegisterClient(HMODULE module, IUIExtensionClient* client, uint32_t kinds,
                                 UIExtClientId* clientId) noexcept = 0;
  virtual HRESULT UnregisterClient(UIExtClientId clientId) noexcept = 0;

  // An item that exists keeps its text when `text` is null.
  virtual HRESULT SetItem(UIExtClientId clientId, uint32_t itemId, const wchar_t* text,
                          uint8_t flag, uint32_t value) noexcept = 0;
  // These two take any client id. Removing an item that is not there answers S_FALSE.
  virtual HRESULT RemoveItem(UIExtClientId clientId, uint32_t itemId) noexcept = 0;
  virtual HRESULT SetClientValue(UIExtClientId clientId, uint32_t value) noexcept = 0;

  // Changes how the toolbar shows one state. A null text keeps what is there.
  virtual HRESULT SetToolbarStatus(UIExtClientId clientId, RatingState state,
                                   ToolbarStatusKind kind, const wchar_t* text,
                                   const wchar_t* paneUrl, const wchar_t* helpTopic) noexcept = 0;

  // Has the block page of kRatingSuspicious or kRatingKnownBad taken from the client's module. A
  // null path stands for that module's file.
  virtual HRESULT SetBlockPageModule(UIExtClientId clientId, RatingState page,
                                     const wchar_t* path) noexcept = 0;

  // The library's localized module, or the library itself. Modules are lent, not handed over.
  virtual HRESULT GetResourceInstance(bool localized, HMODULE* module) noexcept = 0;
  // The product's standard strings, or its images.
  virtual HRESULT GetResourceModule(bool standard, HMODULE* module) noexcept = 0;

  virtual HRESULT CreatePopupWindow(IPopupWindow** window) noexcept = 0;

  // Usage pings.
  virtual HRESULT SendEventWithPairs(uint32_t eventId, uint32_t detail, INameValueEnumerator* pairs,
                                     bool flag) noexcept = 0;
  virtual HRESULT SendEvent(uint32_t eventId, uint32_t detail, bool flag) noexcept = 0;

  // Sends the browser to the full report on a site.
  virtual HRESULT OpenSiteReport(const wchar_t* site, bool newWindow, bool noReferer) noexcept = 0;
  // Lets the user dispute the rating of a page; returns when the dialog has closed.
  virtual HRESULT ShowReportSiteDialog(const wchar_t* url, RatingState reportType) noexcept = 0;
  virtual HRESULT BuildSiteReportUrl(const wchar_t* site, BSTR* url) noexcept = 0;

  [[nodiscard]] virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;

  // For the service's owner: drops every client and leaves the host.
  virtual void Uninitialize() noexcept = 0;
};
