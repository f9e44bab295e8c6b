// qkBus.dll: events that reach every process of the product.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

inline constexpr wchar_t kBusLibrary[] = L"qkBus.dll";

inline constexpr GUID CLSID_QkBusProvider = MakeId(0xC10001B3);
inline constexpr GUID IID_IQkBusProvider = MakeId(0xA10001B3);
inline constexpr GUID IID_IQkEventSender = MakeId(0xA10001B4);
inline constexpr GUID IID_IQkEventBus = MakeId(0xA10001B5);
inline constexpr GUID IID_IQkBusCallback = MakeId(0xA10001B6);
inline constexpr GUID IID_IQkBusEvent = MakeId(0xA10001B7);

// Its payload is an IQkBinaryValue: the event number and the session id, 32 bits each.
inline constexpr GUID GEVTID_BrowserIntegration = MakeId(0xB100008F);

// The flag with which events are created and subscribed to.
inline constexpr uint32_t kBusEventGlobal = 1;

struct IQkBusEvent : IOrvBase {
  static constexpr GUID kId = IID_IQkBusEvent;

  virtual HRESULT GetId(GUID* id) noexcept = 0;
  // Null when there is none.
  virtual HRESULT GetPayload(IOrvBase** payload) noexcept = 0;
};

// Called on any thread.
struct IQkBusCallback : IOrvBase {
  static constexpr GUID kId = IID_IQkBusCallback;

  virtual void OnEvent(IQkBusEvent* event) noexcept = 0;
};

struct IQkEventSender : IOrvBase {
  static constexpr GUID kId = IID_IQkEventSender;

  virtual HRESULT CreateBusEvent(const GUID& id, uint32_t flags, IOrvBase* payload,
                                 IQkBusEvent** event) noexcept = 0;
  virtual HRESULT Send(IQkBusEvent* event) noexcept = 0;
};

struct IQkEventBus : IOrvBase {
  static constexpr GUID kId = IID_IQkEventBus;

  // Keeps a reference to the callback. A cookie is never 0.
  virtual HRESULT Subscribe(const GUID& id, uint32_t flags, IQkBusCallback* callback,
                            uint32_t* cookie) noexcept = 0;
  // No further call begins, but one that is under way on another thread is not waited for.
  virtual HRESULT Unsubscribe(uint32_t cookie) noexcept = 0;
};

struct IQkBusProvider : IOrvBase {
  static constexpr GUID kId = IID_IQkBusProvider;

  virtual HRESULT GetEventSender(IQkEventSender** sender) noexcept = 0;
  virtual HRESULT GetEventBus(IQkEventBus** bus) noexcept = 0;
};
