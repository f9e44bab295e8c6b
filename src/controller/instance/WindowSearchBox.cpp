#include "controller/instance/WindowSearchBox.h"

#include "browsers/settings/BrowserSettingsHelper.h"
#include "runtime/Failure.h"

namespace vo {

HRESULT CWindowSearchBox::Start(SearchBoxDecision decision) {
  m_decision = decision;
  if (!decision.enabled) return S_FALSE;
  RETURN_IF_FAILED(InitializeControl(decision.show, false));
  if (!decision.show) return S_OK;

  if (const BrowserType browser = m_window.Browser(); browser == kBrowserTypeIE) {
    m_timers.Start(kInstStateBrowserSettingsDate);
  } else {
    TRACE_IF_FAILED(CBrowserSettingsHelper{}.SetSearchBoxBornDateToday(browser, false));
  }
  return S_OK;
}

HRESULT CWindowSearchBox::EnsureControl() noexcept { return InitializeControl(false, true); }

void CWindowSearchBox::Stop() noexcept {
  if (const auto control = std::move(m_control)) control->Uninitialize();
}

HRESULT CWindowSearchBox::InitializeControl(bool withToolbarUi, bool allowDefaultCountry) noexcept {
  if (!m_control) RETURN_IF_FAILED(CSearchBoxUICtrlImpl::CreateInstance(m_control));
  const HRESULT result =
      m_control->Initialize(m_window.id, withToolbarUi, m_window.host.Get(), allowDefaultCountry);
  if (result == S_OK) return S_OK;
  // One that fails half-way may have joined the host already, and must leave before it goes.
  Stop();
  RETURN_HR(FAILED(result) ? result : E_FAIL);
}

}  // namespace vo
