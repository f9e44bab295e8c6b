// Internet Explorer's manager of search providers and accelerators, a COM class of Windows that
// MinGW does not declare.
#pragma once

#include <windows.h>

#include <oleauto.h>

inline constexpr GUID CLSID_OpenServiceManager{
    0x098870B6, 0x39EA, 0x480B, {0xB8, 0xB5, 0xDD, 0x01, 0x67, 0xC4, 0xDB, 0x59}};
inline constexpr GUID IID_IOpenServiceManager{
    0x5664125F, 0x4E10, 0x4E90, {0x98, 0xE4, 0xE4, 0x51, 0x3D, 0x95, 0x5A, 0x14}};
inline constexpr GUID IID_IOpenService{
    0xC2952ED1, 0x6A89, 0x4606, {0x92, 0x5F, 0x1E, 0xD8, 0xB4, 0xBE, 0x06, 0x30}};

// A search provider's id is this, followed by its scope key escaped as a URL segment.
inline constexpr wchar_t kSearchServiceIdPrefix[] = L"x-osid:1:search:";

// IOpenService::SetDefault asks the user, and this is the answer no.
inline constexpr auto kOpenServiceDeclined = static_cast<HRESULT>(0x80002EF1);

struct IOpenService : IUnknown {
  static constexpr GUID kId = IID_IOpenService;
  virtual HRESULT IsDefault(BOOL* isDefault) noexcept = 0;
  virtual HRESULT SetDefault(BOOL makeDefault, HWND owner) noexcept = 0;
  virtual HRESULT GetID(BSTR* id) noexcept = 0;
};

struct IOpenServiceManager : IUnknown {
  static constexpr GUID kId = IID_IOpenServiceManager;
  virtual HRESULT InstallService(const wchar_t* url, IOpenService** service) noexcept = 0;
  virtual HRESULT UninstallService(IOpenService* service) noexcept = 0;
  virtual HRESULT GetServiceByID(const wchar_t* id, IOpenService** service) noexcept = 0;
};
