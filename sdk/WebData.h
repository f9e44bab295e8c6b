// The web-data provider service, from which the product's other components learn which scripts
// belong into which pages, and the sources of those scripts.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include "sdk/Object.h"

struct IUIHost;

inline constexpr GUID IID_IWebDataProviderSrvc = MakeId(0xA1000013);
inline constexpr GUID IID_IAnnotationData = MakeId(0xA1000059);
inline constexpr GUID IID_IWDPClient = MakeId(0xA1000075);
inline constexpr GUID IID_IVoSharedScripts = MakeId(0xA1000081);
inline constexpr GUID CLSID_VoSharedScripts = MakeId(0xC100003B);
inline constexpr GUID SID_ScriptFileProvider = MakeId(0xB5000019);

// What is known of one annotation domain. The host, which may be null, is asked for script files.
struct IAnnotationData : IOrvBase {
  static constexpr GUID kId = IID_IAnnotationData;
  virtual HRESULT GetScriptCount(uint32_t* count) noexcept = 0;
  virtual HRESULT GetScript(IUIHost* host, uint32_t index, BSTR* text,
                            bool* isContent) noexcept = 0;
  // The scripts that all domains share.
  virtual HRESULT GetCommonCount(uint32_t* count) noexcept = 0;
  virtual HRESULT GetCommonItem(IUIHost* host, uint32_t index, BSTR* text,
                                bool* isContent) noexcept = 0;
  virtual HRESULT GetName(BSTR* name) noexcept = 0;
  // S_OK or S_FALSE.
  virtual HRESULT MatchesSubFrame(const wchar_t* frameUrl) noexcept = 0;
  virtual HRESULT GetParseDelay(const wchar_t* url, int32_t* delay) noexcept = 0;
  virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
};

// Process-wide; any thread may call.
struct IWebDataProviderSrvc : IOrvBase {
  static constexpr GUID kId = IID_IWebDataProviderSrvc;
  // S_FALSE when no rule matches the address.
  virtual HRESULT GetProviderForUrl(const wchar_t* url, IAnnotationData** data) noexcept = 0;
  virtual HRESULT GetProviderByName(const wchar_t* name, IAnnotationData** data) noexcept = 0;
  // The first domain that knows the frame as one of its own; S_FALSE when none does.
  virtual HRESULT FindProvider(const wchar_t* frameUrl, BSTR* name) noexcept = 0;
  virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
  virtual HRESULT Initialize() noexcept = 0;
};

// Answers the messages of the product's own pages.
struct IWDPClient : IOrvBase {
  static constexpr GUID kId = IID_IWDPClient;
  virtual HRESULT OnMessage(const wchar_t* name, const VARIANT* arguments, uint32_t count,
                            VARIANT* result) noexcept = 0;
  virtual IModuleLock* GetModuleLock() noexcept = 0;
  virtual void SetModuleLock(IModuleLock* lock) noexcept = 0;
  virtual FrameworkResult AttachModuleLock(IModuleLock* lock) noexcept = 0;
};

// Served by voShared.dll.
struct IVoSharedScripts : IOrvBase {
  static constexpr GUID kId = IID_IVoSharedScripts;
  virtual HRESULT GetFileText(const wchar_t* fileName, BSTR* text) noexcept = 0;
};

// An optional service of the host.
struct IScriptFileProvider : IOrvBase {
  static constexpr GUID kId = SID_ScriptFileProvider;
  virtual HRESULT GetScriptSource(IVoSharedScripts** scripts) noexcept = 0;
};
