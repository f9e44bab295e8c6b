#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "guarantee/BGXWindow.h"
#include "guarantee/decision/OfferDecision.h"
#include "guarantee/state/BGXState.h"
#include "guarantee/state/StoredValues.h"
#include "runtime/host/StateSubscriberBase.h"
#include "sdk/base/Locks.h"

namespace vo {

// What the feature knows of one window: the rating of its site, which it shows on the button, and
// whether a sign-in was begun from it. Its owner has to Unsubscribe it.
class CBGXStateMgr final : public CStateMgrBase {
 public:
  [[nodiscard]] static HRESULT CreateInstance(ComPtr<CBGXStateMgr>& out, const BGXWindow& window);
  explicit CBGXStateMgr(BGXWindow window) noexcept : m_window{std::move(window)} {}

  // The rating counts from when it is delivered. `force` rewrites a button that already shows it.
  HRESULT PostSiteRating(BGXSiteRating rating, bool force) noexcept;
  // Rewrites the button with whichever rating is current by then, never over a newer one queued.
  HRESULT PostRefresh() noexcept;
  [[nodiscard]] BGXSiteRating GetSiteRating() const noexcept { return m_siteRating; }

  [[nodiscard]] BGXOfferDecision GetOfferDecision(bool automatic) const noexcept;
  // The user's answers to an offer of this window's pages.
  HRESULT PostponeOffer(const OfferValues& offer) const noexcept;
  HRESULT DeclineOffer(const OfferValues& offer) const noexcept;

  // These three may be called from any thread. Of several calls to end a sign-in, one answers true.
  void BeginSignIn() noexcept { m_signInPending = true; }
  [[nodiscard]] bool IsSignInPending() const noexcept { return m_signInPending; }
  [[nodiscard]] bool EndSignIn() noexcept { return m_signInPending.exchange(false); }

  HRESULT OnStateChanged(StateId rating, StateData force) noexcept override;

 private:
  [[nodiscard]] HRESULT Initialize();

  const BGXWindow m_window;
  // Neither changes after Initialize.
  std::map<BGXSiteRating, CBGXState> m_states;
  std::vector<std::wstring> m_blacklist;

  std::atomic<BGXSiteRating> m_siteRating = kBGXSiteNotEligible;
  BGXSiteRating m_appliedRating = kBGXSiteNotEligible;
  std::atomic<bool> m_signInPending = false;
  // Held over the store's calls, so that a decision never reads an answer half-written, and an
  // offer put off twice at once is counted twice.
  mutable qk::CCriticalSection m_answersLock;
};

}  // namespace vo
