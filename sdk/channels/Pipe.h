// qkPipe.dll: named command channels to the product's services. Every call waits for its answer.
#pragma once

#include "sdk/Object.h"
#include "sdk/base/DataCollections.h"

inline constexpr wchar_t kPipeLibrary[] = L"qkPipe.dll";

inline constexpr GUID CLSID_QkPipeClient = MakeId(0xC1000086);
inline constexpr GUID IID_IQkChannel = MakeId(0xA10001B1);
inline constexpr GUID IID_IQkRemoteObject = MakeId(0xA10001B2);

// Nobody serves a channel or a remote object of that name, or not yet.
inline constexpr auto kChannelNotFound = static_cast<HRESULT>(0x80040300);
// A client has tried all it can, and has no channel.
inline constexpr auto kChannelUnavailable = static_cast<HRESULT>(0x80047E00);

struct IQkChannel : IOrvBase {
  static constexpr GUID kId = IID_IQkChannel;

  // A null `reply` asks for none. A reply is a data object of the base library, so it may outlive
  // this library; a command may succeed without one.
  virtual HRESULT SendCommand(const GUID& command, IQkDataCollection2* payload,
                              IOrvBase** reply) noexcept = 0;
};

struct IQkRemoteObject : IOrvBase {
  static constexpr GUID kId = IID_IQkRemoteObject;

  virtual HRESULT CallObject(const GUID& iid, IQkDataCollection2* request,
                             IOrvBase** object) noexcept = 0;
  // Ends a call, whether it succeeded or not.
  virtual HRESULT Complete() noexcept = 0;
};

// Its class id is also its interface id.
struct IQkPipeClient : IOrvBase {
  static constexpr GUID kId = CLSID_QkPipeClient;

  virtual HRESULT OpenChannel(const wchar_t* name, IQkChannel** channel) noexcept = 0;
  virtual HRESULT FindRemoteObject(const wchar_t* name, IQkRemoteObject** remote) noexcept = 0;
};
