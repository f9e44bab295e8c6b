#include "controller/instance/UninstallWatch.h"

#include <utility>

#include "runtime/Failure.h"
#include "runtime/settings/SettingsKeys.h"

namespace vo {
namespace {

constexpr wchar_t kUninstallKey[] = L"Dynamic\\QVO\\Settings\\ProductUnInstallInit";
constexpr uint32_t kUninstallBegun = 1;
constexpr uint32_t kUninstallAcknowledged = 2;

}  // namespace

HRESULT CUninstallWatch::Start(IQkSettingsChangeSink* sink) noexcept {
  RETURN_HR_IF(E_OUTOFMEMORY, !m_helper);
  RETURN_IF_FAILED(m_helper.Get()->Initialize());
  RETURN_HR(m_helper.Get()->AdviseChange(kUninstallKey, sink, m_cookie));
}

void CUninstallWatch::Stop() noexcept {
  if (m_cookie == kNoSettingsCookie) return;
  TRACE_IF_FAILED(m_helper.Get()->UnadviseChange(std::exchange(m_cookie, kNoSettingsCookie)));
}

bool CUninstallWatch::HasUninstallBegun() const noexcept {
  uint32_t stage = 0;
  if (m_helper) TRACE_IF_FAILED(m_helper.Get()->GetDword(kUninstallKey, kEnabledValue, stage));
  return stage == kUninstallBegun;
}

void CUninstallWatch::Acknowledge() const noexcept {
  TRACE_IF_FAILED(m_helper.Get()->SetDword(kUninstallKey, kEnabledValue, kUninstallAcknowledged));
}

}  // namespace vo
