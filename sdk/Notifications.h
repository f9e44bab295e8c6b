// Notices for the host's event manager: an envelope that says what happened, and an event in it.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

#include "sdk/Object.h"

inline constexpr GUID CLSID_EventNotifier = MakeId(0xC1000023);
inline constexpr GUID IID_IEventNotifier = MakeId(0xA1000042);
inline constexpr GUID IID_INotifyEvent = MakeId(0xA1000076);
inline constexpr GUID IID_INotifyEventItem = MakeId(0xA1000012);
inline constexpr GUID IID_IRatingPingEvent = MakeId(0xA100002B);
inline constexpr GUID IID_INotifyEnvelope = MakeId(0xA100007A);

enum NotifyEventType : uint32_t {
  kNotifyTypePlain = 0,
  kNotifyTypeRatingPing = 1,
  kNotifyTypeNotifier = 3002,
  kNotifyTypeNotifierFlagged = 3003,
};

struct INotifyEvent : IOrvBase {
  static constexpr GUID kId = IID_INotifyEvent;

  virtual HRESULT GetType(uint32_t* type) noexcept = 0;
  virtual bool IsEqual(INotifyEvent* other) noexcept = 0;
};

struct INotifyEventItem : INotifyEvent {
  using Extends = INotifyEvent;
  static constexpr GUID kId = IID_INotifyEventItem;

  // The copy is the caller's to free, and may be null.
  virtual HRESULT GetText(BSTR* text) noexcept = 0;
  // Peers only read and count an item; its destruction and module lock stay the library's.
  virtual HRESULT GetValue(uint32_t* value) noexcept = 0;
};

// The report of a component that could not rate a page.
struct IRatingPingEvent : INotifyEvent {
  using Extends = INotifyEvent;
  static constexpr GUID kId = IID_IRatingPingEvent;

  virtual HRESULT GetEventId(uint32_t* eventId) noexcept = 0;
  virtual HRESULT GetVersion(BSTR* version) noexcept = 0;
  virtual HRESULT GetComponentId(BSTR* componentId) noexcept = 0;
};

struct INotifyEnvelope : IOrvBase {
  static constexpr GUID kId = IID_INotifyEnvelope;

  virtual HRESULT GetVersion(uint32_t* version) noexcept = 0;
  virtual HRESULT GetCategory(uint32_t* category) noexcept = 0;
  virtual HRESULT GetCode(uint32_t* code) noexcept = 0;
  // Null when there is none.
  virtual HRESULT GetPayload(INotifyEvent** payload) noexcept = 0;
  virtual HRESULT GetFlag(bool* flag) noexcept = 0;

  virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
};

// How other components of the product report to the event manager of the thread they run on.
struct IEventNotifier : IOrvBase {
  static constexpr GUID kId = IID_IEventNotifier;

  virtual void PostEvent(const wchar_t* text, uint32_t value, bool flag) noexcept = 0;

  virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
};
