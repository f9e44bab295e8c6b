#include "controller/offers/WindowOffers.h"

#include <atomic>

#include "offers/defaults/HomePage.h"
#include "offers/defaults/IESearchUrl.h"
#include "runtime/Failure.h"

namespace vo {
namespace {

constinit std::atomic<bool> g_anyDocumentComplete = false;

}  // namespace

void CWindowOffers::Start() noexcept {
  if (m_window.Browser() != kBrowserTypeIE) return;
  m_timers.Start(kInstStateSafeSearchOffer);
  TRACE_IF_FAILED(AddPartnerCodeToHomePage(m_window.browser.Get()));
  TRACE_IF_FAILED(RefreshIESearchUrlOnce(m_window.browser.Get()));
}

void CWindowOffers::Stop() noexcept {
  if (m_window.Browser() == kBrowserTypeIE) m_setup.SetupSearchProvider(/*forced=*/false);
}

void CWindowOffers::OnDocumentComplete() noexcept {
  if (!g_anyDocumentComplete.exchange(true) && m_window.Browser() == kBrowserTypeChrome) {
    m_setup.SetupSearchProvider(/*forced=*/false);
  }
}

void CWindowOffers::OnPageLoaded() noexcept {
  if (!m_offerPopupShown && m_switches.IsSearchOfferPopup1Of2Enabled()) {
    m_timers.Start(kInstStateOfferPopup);
  }
}

// Neither needs a window context refreshed first: the window keeps its browser object, and the
// version, home page and product address are read afresh where they are used.
void CWindowOffers::ShowDueOffers(IUIExtensionClient& instance) noexcept {
  const BrowserType browser = m_window.Browser();
  if (browser == kBrowserTypeIE) return;
  const OfferFlags offers = m_offerHelper.EvaluateOffers(browser, *m_window.browser);
  if (offers == 0) return;
  m_offerPopupShown = SUCCEEDED(
      TRACE_IF_FAILED(m_window.toolbar->ShowSearchOffer(m_searchBox.IsShown(), &instance, offers)));
}

void CWindowOffers::RefreshIEDefaults() const noexcept {
  TRACE_IF_FAILED(AddDoiToHomePage(m_window.browser.Get()));
  TRACE_IF_FAILED(RefreshIESearchUrlOnce(m_window.browser.Get()));
}

void CWindowOffers::RecordDefaults() const noexcept {
  TRACE_IF_FAILED(m_window.toolbar->RefreshDefaultsState());
}

}  // namespace vo
