/*
 * Keeps the current address and verdict of a window and answers the library's questions about
 * them. Rate and SetVerdict put a new verdict in place, and Settle brings in one that Rate held
 * back. The getters work on a copy from Current, so a change of page in the middle of a call does
 * not reach them. The envelopes that Post stores are separate from the page and can be fetched
 * again by category and code.
 */
#include "platform/host/window/SiteInformation.h"

#include "platform/host/Answers.h"
#include "support/Format.h"

namespace vo::standin {

void CSiteInformation::Rate(const std::wstring& url) {
  RatedPage page{std::make_shared<std::wstring>(url), m_context->web.VerdictFor(url)};
  // A verdict still held back belongs to an earlier address, and Settle must not apply it to this
  // one.
  m_heldBack = nullptr;
  if (page.verdict->late) {
    // The real verdict moves to m_heldBack while the page shows "untested" in its place.
    m_heldBack = std::exchange(page.verdict, std::make_shared<Verdict>(VerdictNamed("untested")));
  }
  Restore(std::move(page));
}

bool CSiteInformation::Settle() {
  if (!m_heldBack) return false;
  // The move empties m_heldBack, so a second Settle answers false.
  Restore({Current().url, std::move(m_heldBack)});
  return true;
}

void CSiteInformation::SetVerdict(Verdict verdict) {
  m_heldBack = nullptr;
  Restore({Current().url, std::make_shared<Verdict>(std::move(verdict))});
}

// Address and verdict are copied under one lock, so they belong together, and the copy keeps both
// alive after a Restore.
RatedPage CSiteInformation::Current() const noexcept {
  const std::scoped_lock lock{m_lock};
  return m_page;
}

void CSiteInformation::Restore(RatedPage page) noexcept {
  const std::scoped_lock lock{m_lock};
  m_page = std::move(page);
}

void CSiteInformation::Close() noexcept {
  const std::scoped_lock lock{m_lock};
  m_envelopes.clear();
}

HRESULT CSiteInformation::GetSiteRating(ISiteRating** rating) noexcept {
  STANDIN_CALL("host.GetSiteRating");
  *rating = nullptr;
  const RatedPage page = Current();
  if (!page.verdict) return S_FALSE;
  return Attempt([&] { *rating = MakeSiteRating(page).Detach(); });
}

HRESULT CSiteInformation::Post(INotifyEnvelope* envelope) noexcept {
  STANDIN_CALL("host.Post");
  uint32_t category = 0;
  uint32_t code = 0;
  if (!envelope || FAILED(envelope->GetCategory(&category)) || FAILED(envelope->GetCode(&code))) {
    return E_INVALIDARG;
  }
  return Attempt([&] {
    if (probe::IsRecording()) probe::Record("host.Post", Format(L"{} {}", category, code));
    const std::scoped_lock lock{m_lock};
    // A later envelope with the same category and code replaces the earlier one.
    m_envelopes[{category, code}] = envelope;
  });
}

HRESULT CSiteInformation::GetSubRatingItem(uint32_t category, uint32_t kind,
                                           ISubRatingItem** item) noexcept {
  STANDIN_CALL("host.GetSubRatingItem");
  return Attempt([&] {
    *item = MakeCheckResult(Current(), category, kind).Detach();
    return *item ? S_OK : S_FALSE;
  });
}

HRESULT CSiteInformation::GetCategoryRating(uint32_t category, ISubRatingItem** item) noexcept {
  STANDIN_CALL("host.GetCategoryRating");
  return Attempt([&] {
    *item = MakeCategoryResult(Current(), category).Detach();
    return *item ? S_OK : S_FALSE;
  });
}

HRESULT CSiteInformation::GetEnvelope(uint32_t category, uint32_t code,
                                      INotifyEnvelope** envelope) noexcept {
  STANDIN_CALL("host.GetEnvelope");
  const std::scoped_lock lock{m_lock};
  *envelope = nullptr;
  const auto found = m_envelopes.find({category, code});
  if (found == m_envelopes.end()) return S_FALSE;
  // The caller gets a reference of its own while the lock still keeps Post and Close from dropping
  // the stored one.
  found->second.CopyTo(envelope);
  return S_OK;
}

HRESULT CSiteInformation::GetRating(uint32_t* rating) noexcept {
  const RatedPage page = Current();
  return Answer("host.GetGuaranteeRating", page.verdict ? page.verdict->guarantee : 0, rating);
}

HRESULT CSiteInformation::SetAutoOffer(bool enabled) noexcept {
  STANDIN_CALL("host.SetAutoOffer");
  probe::Record("host.AutoOffer", enabled ? L"on" : L"off");
  return S_OK;
}

}  // namespace vo::standin
