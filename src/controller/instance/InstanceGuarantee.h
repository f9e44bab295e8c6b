#pragma once

#include "controller/instance/InstanceTimers.h"
#include "controller/instance/WindowServices.h"
#include "guarantee/toolbar/BGXUICtrlImpl.h"
#include "sdk/host/BrowserEvents.h"

namespace vo {

// The shopping guarantee's place in a controller instance. Most windows never get its control, and
// for them all of this does nothing.
class CInstanceGuarantee {
 public:
  CInstanceGuarantee(const CWindowServices& window, CInstanceTimers& timers) noexcept
      : m_window{window}, m_timers{timers} {}

  // Creates the control where the feature may be offered and the extension has it available.
  void Initialize() noexcept;
  void Uninitialize() noexcept;

  void ClosePopup() noexcept;
  void ClearShoppingGuaranteeRating() noexcept;
  // A rating that cannot be read counts as none: it must never keep a page from being blocked.
  void UpdateShoppingGuaranteeRating() noexcept;

  // `isPage` is false for a frame.
  HRESULT OnPageLoaded(IPageLoadedEvent& event, bool isPage) noexcept;

  // The two timers.
  HRESULT OfferAutomatically() noexcept;
  void RetryEnabling() noexcept;

 private:
  [[nodiscard]] ComPtr<CBGXUICtrlImpl> Control() const noexcept;
  HRESULT EnableShoppingGuaranteeControl() noexcept;
  [[nodiscard]] HRESULT StartClientLibrary(IPageLoadedEvent& event) noexcept;
  [[nodiscard]] bool IsUserLooking() const noexcept;

  const CWindowServices& m_window;
  CInstanceTimers& m_timers;

  // The window's events may already be arriving while another thread creates the control.
  qk::CCriticalSection m_lock;
  ComPtr<CBGXUICtrlImpl> m_control;
};

}  // namespace vo
