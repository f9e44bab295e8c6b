#include "guarantee/state/BGXStateMgr.h"

#include "guarantee/BGXHelper.h"
#include "guarantee/decision/ExtensionState.h"
#include "guarantee/state/Configuration.h"
#include "guarantee/state/StoredValues.h"

namespace vo {
namespace {

// A rating travels as the state's id, so that one never delivered leaves nothing to free. This id
// is none.
constexpr StateId kCurrentRating = UINTPTR_MAX;

// An account that cannot be read does not count against the user.
bool BelongsToAnotherAccount() noexcept {
  bool matches = true;
  AccountMatches(matches);
  return !matches;
}

}  // namespace

HRESULT CBGXStateMgr::CreateInstance(ComPtr<CBGXStateMgr>& out, const BGXWindow& window) {
  ComPtr<CBGXStateMgr> manager = MakeObject<CBGXStateMgr>(window);
  RETURN_IF_FAILED(manager->Initialize());
  out = std::move(manager);
  return S_OK;
}

HRESULT CBGXStateMgr::Initialize() {
  for (const BGXSiteRating rating : {kBGXSiteFull, kBGXSiteAnywhere, kBGXSiteNotEligible}) {
    m_states.try_emplace(rating, rating);
  }
  RETURN_IF_FAILED(ReadBlacklist(m_blacklist));
  Subscribe(m_window.id, m_window.host.Get());
  return S_OK;
}

HRESULT CBGXStateMgr::PostSiteRating(BGXSiteRating rating, bool force) noexcept {
  RETURN_HR(Fire(static_cast<StateId>(rating), force));
}

HRESULT CBGXStateMgr::PostRefresh() noexcept { RETURN_HR(Fire(kCurrentRating, true)); }

HRESULT CBGXStateMgr::OnStateChanged(StateId rating, StateData force) noexcept {
  if (rating != kCurrentRating) m_siteRating = static_cast<BGXSiteRating>(rating);
  const BGXSiteRating current = m_siteRating;
  const auto look = m_states.find(current);
  if ((current == m_appliedRating && !force) || look == m_states.end()) return S_OK;

  const bool applied =
      !BelongsToAnotherAccount() && look->second.ApplyToToolbar(*m_window.toolbar) == S_OK;
  m_appliedRating = applied ? current : kBGXSiteNotEligible;
  return S_OK;
}

BGXOfferDecision CBGXStateMgr::GetOfferDecision(bool automatic) const noexcept {
  const BrowserType browser = m_window.Browser();
  bool eligible = false;
  CBGXHelper::IsOfferEligible(browser, eligible);
  if (!eligible) return kBGXShowNothing;

  BGXOfferFacts facts{
      .automatic = automatic,
      .extensionSetUp = GetExtensionState(m_window.host.Get(), browser) != kBGXExtNone,
      .site = m_siteRating};
  {
    const qk::CScopedLock lock{m_answersLock};
    if (FAILED(GetOfferAnswers(facts))) return kBGXShowNothing;
  }
  if (BelongsToAnotherAccount()) return kBGXShowNothing;
  return Guarded(kBGXShowNothing, [&] {
    // A click is answered whatever the list says, so only an automatic offer asks it.
    if (automatic) {
      const std::optional<bool> blacklisted = IsSiteBlacklisted(m_window.CurrentUrl(), m_blacklist);
      if (!blacklisted) TraceWarning(L"The tab's address does not split, so no blacklist holds it");
      facts.siteBlacklisted = blacklisted.value_or(false);
    }
    return DecideOffer(facts);
  });
}

HRESULT CBGXStateMgr::PostponeOffer(const OfferValues& offer) const noexcept {
  const qk::CScopedLock lock{m_answersLock};
  return vo::PostponeOffer(offer);
}

HRESULT CBGXStateMgr::DeclineOffer(const OfferValues& offer) const noexcept {
  const qk::CScopedLock lock{m_answersLock};
  return SetValueDeclined(offer);
}

}  // namespace vo
