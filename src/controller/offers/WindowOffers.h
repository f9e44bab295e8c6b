#pragma once

#include "controller/offers/FirstRunSetup.h"
#include "offers/SafeSearchOfferPopupHelper.h"

namespace vo {

// When a window makes its offers, and when it looks after those that its user has accepted.
// Internet Explorer makes none by itself: there they stand on the portal page.
class CWindowOffers {
 public:
  CWindowOffers(const CWindowServices& window, CInstanceSettings& settings, CInstanceTimers& timers,
                CWindowSearchBox& searchBox) noexcept
      : m_window{window},
        m_timers{timers},
        m_searchBox{searchBox},
        m_setup{window, settings, searchBox} {}

  void Start() noexcept;
  // Copes with a window that was never started.
  void Stop() noexcept;

  void OnDocumentComplete() noexcept;
  void OnPageLoaded() noexcept;

  // The work of three timers. A window shows its offers at most once.
  void ShowDueOffers(IUIExtensionClient& instance) noexcept;
  void RefreshIEDefaults() const noexcept;
  void RecordDefaults() const noexcept;

  [[nodiscard]] ISearchProviderSetup& ProviderSetup() noexcept { return m_setup; }

 private:
  const CWindowServices& m_window;
  CInstanceTimers& m_timers;
  const CWindowSearchBox& m_searchBox;
  CFirstRunSetup m_setup;
  CSafeSearchOfferPopupHelper m_offerHelper;
  COfferSwitches m_switches;
  bool m_offerPopupShown = false;
};

}  // namespace vo
