/*
 * Implements four small services for the library: settings and environment values, addresses of
 * rated pages, site reports and extension flags. Answers come from the host's context, from knobs,
 * or from the site information that the registry holds for a window, while reports are merely
 * recorded. Only the environment keeps state of its own, a settings manager that is created on
 * first use.
 */
#include "platform/host/services/SmallServices.h"

#include "platform/host/Answers.h"
#include "platform/host/window/SiteInformation.h"
#include "sdk/base/ObjectCreation.h"
#include "support/Format.h"

namespace vo::standin {
namespace {

RatedPage PageIn(const CServiceRegistry& registry, WindowId windowId) noexcept {
  const auto service = registry.Find<IEventManagerThread>(windowId);
  // The cast is unchecked: whatever is registered as IEventManagerThread for a window must be a
  // CSiteInformation. Without one, the page is empty and has no verdict.
  return service ? static_cast<CSiteInformation&>(*service).Current() : RatedPage{};
}

// The result is a view and copies nothing, so the page has to outlive it. Without a verdict it is
// empty.
std::wstring_view CulpritOf(const RatedPage& page) noexcept {
  return page.verdict ? std::wstring_view{page.verdict->culpritUrl} : L"";
}

}  // namespace

HRESULT CHostEnvironment::GetBrowserType(BrowserType* type) noexcept {
  return Answer("host.GetEnvironmentBrowserType", m_context->profile.type, type);
}

HRESULT CHostEnvironment::GetNamedDword(const wchar_t* name, DWORD* value) noexcept {
  // No other name is known, and for those the value is left untouched. The knob is read on each
  // call, so no earlier value is kept here.
  if (ViewOf(name) != L"WCID") return kErrorNotFound;
  return Answer("host.GetNamedDword", static_cast<DWORD>(probe::Knob("host.WCID")), value);
}

HRESULT CHostEnvironment::OpenSettingsKey(const wchar_t* path, IQkSettingsKey2** key) noexcept {
  STANDIN_CALL("host.OpenSettingsKey");
  const ComPtr<IQkSettingsManager> settings = Settings();
  return settings ? settings->OpenKey(path, key) : E_FAIL;
}

ComPtr<IQkSettingsManager> CHostEnvironment::Settings() noexcept {
  const std::scoped_lock lock{m_lock};
  ComPtr<IQkObjectCreationService> creator;
  // The lock keeps two threads from each creating a manager. If creation leaves none behind,
  // m_settings stays null and the next call tries again.
  if (!m_settings && SUCCEEDED(qk::GetObjectCreationService(creator.Put()))) {
    creator->CreateObject(CLSID_QkSettingsManager, IID_IQkSettingsManager, m_settings.PutVoid());
  }
  return m_settings;
}

HRESULT CPageInfo::GetBadPageUrl(WindowId windowId, BSTR* url) noexcept {
  const RatedPage page = PageIn(*m_registry, windowId);
  return AnswerText("host.GetBadPageUrl", CulpritOf(page).empty() ? page.Url() : CulpritOf(page),
                    url);
}

HRESULT CPageInfo::GetBlockedUrl(WindowId windowId, BSTR* url) noexcept {
  // The temporary page lives until the end of this full expression, and so does the text that the
  // view shows to AnswerText.
  return AnswerText("host.GetBlockedUrl", CulpritOf(PageIn(*m_registry, windowId)), url);
}

HRESULT CPageInfo::GetReportServer(BSTR* url) noexcept {
  return AnswerText("host.GetReportServer", kReportServer, url);
}

HRESULT CSiteReport::SubmitReport(const wchar_t* url, SiteReportMode mode, uint32_t,
                                  bool) noexcept {
  STANDIN_CALL("host.SubmitReport");
  return Attempt([&] {
    probe::Record("host.SubmitReport", Format(L"{} {}", ViewOf(url), static_cast<uint32_t>(mode)));
  });
}

HRESULT CSiteReport::SetSubmissionMode(SubmissionMode mode) noexcept {
  STANDIN_CALL("host.SetSubmissionMode");
  return Attempt(
      [&] { probe::Record("host.SubmissionMode", std::to_wstring(static_cast<uint32_t>(mode))); });
}

HRESULT CBrowserExtension::GetFlag(BGXExtensionFlag flag, bool* value) noexcept {
  const auto give = [&](std::string_view knob) {
    // Any number but 0 counts as true, so a knob set to 2 still switches the flag on.
    return Answer("host.GetExtensionFlag", probe::Knob(knob, 1) != 0, value);
  };
  switch (flag) {
    case kBGXExtFlagGuaranteeAvailable: return give("host.GuaranteeAvailable");
    case kBGXExtFlagExtensionEnabled: return give("host.ExtensionEnabled");
    case kBGXExtFlagNewTabOverride: return give("host.NewTabOverride");
  }
  return E_INVALIDARG;
}

}  // namespace vo::standin
