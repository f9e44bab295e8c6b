// The ten browser events. An event object answers QueryInterface for its own event id.
//
// A page arrives as NewNavigation, BeforeNavigate, NavigateCancelable, PageUrlUpdate,
// NavigateComplete, DocumentComplete and PageLoaded, and the events of its frames come in between;
// a new navigation may cut that short at any point.
//
// An event's texts are lent: they may be null, and last until the handler returns.
#pragma once

#include <cstdint>

#include "sdk/Object.h"
#include "sdk/host/PageDocument.h"
#include "sdk/host/UIHost.h"

inline constexpr GUID EVTID_NewNavigation = MakeId(0xE7000001);
inline constexpr GUID EVTID_BeforeNavigate = MakeId(0xE7000004);
inline constexpr GUID EVTID_PageUrlUpdate = MakeId(0xE700007B);
inline constexpr GUID EVTID_NavigateComplete = MakeId(0xE700008A);
inline constexpr GUID EVTID_DocumentComplete = MakeId(0xE700002C);
inline constexpr GUID EVTID_RatingChanged = MakeId(0xE700003E);
inline constexpr GUID EVTID_NavigateCancelable = MakeId(0xE700001A);
inline constexpr GUID EVTID_PageLoaded = MakeId(0xE7000007);
inline constexpr GUID EVTID_PopupDismiss = MakeId(0xE700006F);
inline constexpr GUID EVTID_BrowserWindowChanged = MakeId(0xE7000073);

struct IBrowserEvent : IOrvBase {
  virtual HRESULT GetWindowId(WindowId* windowId) noexcept = 0;
};

struct INavigationEvent : IBrowserEvent {
  virtual HRESULT GetUrl(const wchar_t** url) noexcept = 0;

  // What it tells is each event's own, and written beside the event.
  virtual HRESULT GetFlag(bool* flag) noexcept = 0;
};

struct ICancelableEvent : INavigationEvent {
  virtual HRESULT Cancel(bool cancel) noexcept = 0;
};

// Its flag is set when the page is being reloaded.
struct INewNavigationEvent : INavigationEvent {
  static constexpr GUID kId = EVTID_NewNavigation;
};

// Its flag is set for the page itself, clear for one of its frames.
struct IBeforeNavigateEvent : ICancelableEvent {
  static constexpr GUID kId = EVTID_BeforeNavigate;
};

// Its flag is set for one of the page's frames, and clear for the page itself, whose navigation may
// still be held back here.
struct INavigateCancelableEvent : ICancelableEvent {
  static constexpr GUID kId = EVTID_NavigateCancelable;
};

// Its flag is set for the page itself, clear for one of its frames.
struct INavigateCompleteEvent : INavigationEvent {
  static constexpr GUID kId = EVTID_NavigateComplete;
};

// Its own address is the one that has changed. Its flag is set for the page itself, clear for one
// of its frames, whose update alone needs the page's address beside its own.
struct IPageUrlUpdateEvent : INavigationEvent {
  static constexpr GUID kId = EVTID_PageUrlUpdate;

  // The page's address, also when it is one of its frames that has moved.
  virtual HRESULT GetOtherUrl(const wchar_t** url) noexcept = 0;
  virtual HRESULT GetDocument(IPageDocument** document) noexcept = 0;
};

struct IDocumentCompleteEvent : IBrowserEvent {
  static constexpr GUID kId = EVTID_DocumentComplete;

  virtual HRESULT GetUrl(const wchar_t** url) noexcept = 0;
  virtual HRESULT GetDocument(IBrowserDocument** document) noexcept = 0;

  // Set for the page itself, clear for one of its frames.
  virtual HRESULT GetFlag(bool* flag) noexcept = 0;
};

// Its flag is set for the page itself, clear for one of its frames.
struct IPageLoadedEvent : INavigationEvent {
  static constexpr GUID kId = EVTID_PageLoaded;

  virtual HRESULT GetTitle(const wchar_t** title) noexcept = 0;
  virtual HRESULT GetDocument(IBrowserDocument** document) noexcept = 0;
};

// The site-information service has a new verdict for the page.
struct IRatingChangedEvent : IBrowserEvent {
  static constexpr GUID kId = EVTID_RatingChanged;
};

// The user has turned to something else, and pop-ups that opened by themselves should go.
struct IPopupDismissEvent : IBrowserEvent {
  static constexpr GUID kId = EVTID_PopupDismiss;

  virtual HRESULT GetValue(uint32_t* reason) noexcept = 0;
};

// Chrome has opened a window that may be its bubble about a changed setting.
struct IBrowserWindowChangedEvent : IBrowserEvent {
  static constexpr GUID kId = EVTID_BrowserWindowChanged;

  // The setting in question: 1 the home page, 2 the default search.
  virtual HRESULT GetValue(uint32_t* setting) noexcept = 0;

  // Tells the host that no bubble was found and nothing will be shown.
  virtual HRESULT Complete() noexcept = 0;
};
