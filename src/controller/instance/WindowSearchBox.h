#pragma once

#include "controller/instance/InstanceTimers.h"
#include "controller/instance/SearchBoxDecision.h"
#include "controller/instance/WindowServices.h"
#include "search/box/SearchBoxUICtrlImpl.h"

namespace vo {

// The search box of one window, where the settings give it one.
class CWindowSearchBox {
 public:
  CWindowSearchBox(const CWindowServices& window, CInstanceTimers& timers) noexcept
      : m_window{window}, m_timers{timers} {}

  // S_FALSE for a window that is to have none. A box that is shown has its born date stamped.
  [[nodiscard]] HRESULT Start(SearchBoxDecision decision);

  // For the set-up of the browser's search provider, which needs the box's addresses whatever the
  // settings and the country. It does not put the box on the toolbar.
  HRESULT EnsureControl() noexcept;

  void Stop() noexcept;

  // Overrules the settings for this window, but makes no box.
  void Enable() noexcept { m_decision.enabled = true; }
  [[nodiscard]] bool IsEnabled() const noexcept { return m_decision.enabled; }
  // As the settings have it, also where no box is made. The offer's anchor goes by it.
  [[nodiscard]] bool IsShown() const noexcept { return m_decision.show; }

  // Null while the window has none.
  [[nodiscard]] const CSearchBoxUICtrlImpl* Control() const noexcept { return m_control.Get(); }

 private:
  [[nodiscard]] HRESULT InitializeControl(bool withToolbarUi, bool allowDefaultCountry) noexcept;

  const CWindowServices& m_window;
  CInstanceTimers& m_timers;
  SearchBoxDecision m_decision;
  ComPtr<CSearchBoxUICtrlImpl> m_control;
};

}  // namespace vo
