#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/common/StandIn.h"
#include "platform/host/HostContext.h"
#include "platform/host/services/ServiceRegistry.h"
#include "sdk/host/Services.h"
#include "sdk/settings/Manager.h"

namespace vo::standin {

inline constexpr wchar_t kReportServer[] = L"https://report.talvor.example/site";

// The knob "host.WCID" is the start-up status, 0 at first. Keys come from the real settings store.
class CHostEnvironment final : public CStandIn<IHostEnvironment> {
 public:
  explicit CHostEnvironment(std::shared_ptr<HostContext> context) noexcept
      : m_context{std::move(context)} {}

  HRESULT GetBrowserType(BrowserType* type) noexcept override;
  HRESULT GetNamedDword(const wchar_t* name, DWORD* value) noexcept override;
  HRESULT OpenSettingsKey(const wchar_t* path, IQkSettingsKey2** key) noexcept override;

 private:
  [[nodiscard]] ComPtr<IQkSettingsManager> Settings() noexcept;

  const std::shared_ptr<HostContext> m_context;
  std::mutex m_lock;
  ComPtr<IQkSettingsManager> m_settings;
};

// Answers from the verdict that the window's site-information service holds: the blocked address is
// the verdict's culprit, and the bad page is that or else the page that was rated.
class CPageInfo final : public CStandIn<IPageInfoSrvc> {
 public:
  explicit CPageInfo(ComPtr<CServiceRegistry> registry) noexcept
      : m_registry{std::move(registry)} {}

  HRESULT GetBadPageUrl(WindowId windowId, BSTR* url) noexcept override;
  HRESULT GetBlockedUrl(WindowId windowId, BSTR* url) noexcept override;
  HRESULT GetReportServer(BSTR* url) noexcept override;

 private:
  const ComPtr<CServiceRegistry> m_registry;
};

// Records "host.SubmitReport" ("ADDRESS MODE") and "host.SubmissionMode" (the number).
class CSiteReport final : public CStandIn<ISiteReport> {
 public:
  HRESULT SubmitReport(const wchar_t* url, SiteReportMode mode, uint32_t reserved,
                       bool byUser) noexcept override;
  HRESULT SetSubmissionMode(SubmissionMode mode) noexcept override;
};

// Only Chrome's host has it. The flags are the knobs "host.GuaranteeAvailable",
// "host.ExtensionEnabled" and "host.NewTabOverride", all 1 at first.
class CBrowserExtension final : public CStandIn<IBGXBrowserExtension> {
 public:
  HRESULT GetFlag(BGXExtensionFlag flag, bool* value) noexcept override;
};

}  // namespace vo::standin
