// qkHost.dll, which lists the product's services and their modules, and the loader of the
// browser-protection component.
#pragma once

#include "sdk/Object.h"
#include "sdk/base/DataCollections.h"

inline constexpr GUID CLSID_QkHostServiceManager = MakeId(0xC1000062);
inline constexpr GUID IID_IQkHostServiceEntry = MakeId(0xA1000020);
inline constexpr GUID IID_IQkHostServiceEntry2 = MakeId(0xA1000014);

inline constexpr GUID CLSID_ProtectionLoader = MakeId(0xC1000031);
inline constexpr GUID IID_IProtectionLoader = MakeId(0xA1000053);
inline constexpr GUID IID_IProtectionLoader2 = MakeId(0xA100005D);

// Its class id is also its interface id.
struct IQkHostServiceManager : IOrvBase {
  static constexpr GUID kId = CLSID_QkHostServiceManager;

  // A list of IQkHostServiceEntry.
  virtual HRESULT GetServices(IQkDataCollection** services) noexcept = 0;
};

struct IQkHostServiceEntry : IOrvBase {
  static constexpr GUID kId = IID_IQkHostServiceEntry;

  virtual HRESULT GetServiceCommandLine(IQkDataElement** commandLine) noexcept = 0;
  // A list of IQkHostServiceEntry2.
  virtual HRESULT GetModules(IQkDataCollection** modules) noexcept = 0;
  virtual HRESULT AddModule(const wchar_t* imagePath, const wchar_t* description) noexcept = 0;
};

// A module that a service has loaded.
struct IQkHostServiceEntry2 : IOrvBase {
  static constexpr GUID kId = IID_IQkHostServiceEntry2;

  virtual HRESULT GetImagePath(IQkDataElement** imagePath) noexcept = 0;
};

// Made by the object-creation service.
struct IProtectionLoader : IOrvBase {
  static constexpr GUID kId = IID_IProtectionLoader;

  virtual HRESULT NeedsForceLoad(bool* needed) noexcept = 0;
};

struct IProtectionLoader2 : IOrvBase {
  static constexpr GUID kId = IID_IProtectionLoader2;

  // Takes the file name of the program that asks, or null.
  virtual HRESULT ForceLoad(const wchar_t* programName) noexcept = 0;
};
