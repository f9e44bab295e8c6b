// The host's smaller process-wide services. Every BSTR handed out is the caller's to free.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

#include "sdk/Object.h"
#include "sdk/host/BrowserType.h"
#include "sdk/host/UIHost.h"

struct IQkSettingsKey2;

inline constexpr GUID IID_IHostEnvironment = MakeId(0xA10000D1);
inline constexpr GUID IID_IPageInfoSrvc = MakeId(0xA1000032);
inline constexpr GUID IID_ISiteReport = MakeId(0xA1000052);
inline constexpr GUID IID_IBGXBrowserExtension = MakeId(0xA100007D);

struct IHostEnvironment : IOrvBase {
  static constexpr GUID kId = IID_IHostEnvironment;

  virtual HRESULT GetBrowserType(BrowserType* type) noexcept = 0;
  virtual HRESULT GetNamedDword(const wchar_t* name, DWORD* value) noexcept = 0;

  // Opens a key of the settings store, and fails when it does not exist.
  virtual HRESULT OpenSettingsKey(const wchar_t* path, IQkSettingsKey2** key) noexcept = 0;
};

// Optional. An address is null when there is none.
struct IPageInfoSrvc : IOrvBase {
  static constexpr GUID kId = IID_IPageInfoSrvc;

  // The address that earned the window's page its verdict, which may be that of a frame.
  virtual HRESULT GetBadPageUrl(WindowId windowId, BSTR* url) noexcept = 0;

  // The address that a block page in the window would stand for.
  virtual HRESULT GetBlockedUrl(WindowId windowId, BSTR* url) noexcept = 0;

  virtual HRESULT GetReportServer(BSTR* url) noexcept = 0;
};

enum class SiteReportMode : uint32_t {
  kReportNotFraud = 1,
  kReportWrongRating = 2,
};
using enum SiteReportMode;

enum class SubmissionMode : uint32_t {
  kSubmissionOff = 0,
  kSubmissionOn = 2,
};
using enum SubmissionMode;

struct ISiteReport : IOrvBase {
  static constexpr GUID kId = IID_ISiteReport;

  virtual HRESULT SubmitReport(const wchar_t* url, SiteReportMode mode, uint32_t reserved,
                               bool byUser) noexcept = 0;
  virtual HRESULT SetSubmissionMode(SubmissionMode mode) noexcept = 0;
};

enum class BGXExtensionFlag : uint32_t {
  kBGXExtFlagGuaranteeAvailable = 4,
  kBGXExtFlagExtensionEnabled = 5,
  kBGXExtFlagNewTabOverride = 6,
};
using enum BGXExtensionFlag;

// Optional: facts about the product's extension in Chrome.
struct IBGXBrowserExtension : IOrvBase {
  static constexpr GUID kId = IID_IBGXBrowserExtension;

  virtual HRESULT GetFlag(BGXExtensionFlag flag, bool* value) noexcept = 0;
};
