/*
 * Carries a rating from any thread to the toolbar by way of the host's queue. PostState stores the
 * record in m_posted and fires its id; when the host delivers that id, OnStateChanged takes the
 * record out, makes it the pending one and has Show write it. UpdateState alters the table of
 * looks and posts the latest record again if its look has changed. One lock guards the table, the
 * posts and the pending and shown states. It is taken again by methods called while it is held, so
 * it must be re-entrant.
 */
#include "controller/display/StateMgr.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "runtime/Failure.h"

namespace vo {
namespace {

// A list never moves its nodes, so the address holds while other posts come and go. The id is
// compared and never turned back into a pointer, so one whose record is gone simply finds nothing.
StateId PostIdOf(const StateRecord& record) noexcept { return reinterpret_cast<StateId>(&record); }

size_t IndexOf(RatingState state) noexcept { return static_cast<size_t>(state); }

}  // namespace

HRESULT CStateMgr::CreateInstance(ComPtr<CStateMgr>& out, IToolbarDocument* document,
                                  WindowId windowId, IUIHost* host) {
  auto manager = MakeObject<CStateMgr>();
  RETURN_IF_FAILED(manager->Init(windowId, document, host));
  out = std::move(manager);
  return S_OK;
}

HRESULT CStateMgr::Init(WindowId windowId, IToolbarDocument* document, IUIHost* host) {
  RETURN_HR_IF(E_INVALIDARG, !document);
  m_states = LoadRatingStates();
  m_document = document;
  // A failed subscription is traced, and the manager is created all the same.
  TRACE_IF_FAILED(Subscribe(windowId, host));
  return S_OK;
}

void CStateMgr::Shutdown() noexcept {
  const qk::CScopedLock lock{m_lock};
  Unsubscribe();
  m_posted.clear();
  m_document.Reset();
  m_states.clear();
}

HRESULT CStateMgr::PostState(const StateRecord& record, Write write) noexcept {
  return Guarded(E_OUTOFMEMORY, [&] {
    const StateId id = [&] {
      const qk::CScopedLock lock{m_lock};
      return PostIdOf(m_posted.emplace_back(record));
    }();
    // The record has to be in the list before this call, because the delivery may arrive before
    // Fire returns.
    const HRESULT result = Fire(id, static_cast<StateData>(write));
    if (SUCCEEDED(result)) return S_OK;
    // Otherwise GetLatestState would go on reporting a rating that will never be delivered.
    std::ignore = TakePosted(id);
    RETURN_HR(result);
  });
}

HRESULT CStateMgr::UpdateState(RatingState state, ToolbarStatusKind kind, const wchar_t* statusText,
                               const wchar_t* paneUrl, const wchar_t* helpTopic) {
  StateRecord latest;
  {
    const qk::CScopedLock lock{m_lock};
    RETURN_HR_IF(E_FAIL, !HasState(state));
    m_states[IndexOf(state)].Update(kind, statusText, paneUrl, helpTopic);
    latest = GetLatestState();
  }
  // The post goes out with Write::kAlways, the default. The rating is usually the one on show
  // already, and kIfChanged would then leave the new look unwritten. For any other rating the
  // change waits in the table until that rating is next written.
  if (latest.state == state) PostState(latest);
  return S_OK;
}

StateRecord CStateMgr::GetStateInfo() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_pending;
}

StateRecord CStateMgr::GetLatestState() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_posted.empty() ? m_pending : m_posted.back();
}

RatingState CStateMgr::GetShownState() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_shown.value_or(m_pending.state);
}

std::wstring CStateMgr::GetPaneUrl() const {
  const qk::CScopedLock lock{m_lock};
  const RatingState state = GetShownState();
  return HasState(state) ? m_states[IndexOf(state)].GetPaneUrl() : L"";
}

std::wstring CStateMgr::GetHelpTopic() const {
  const qk::CScopedLock lock{m_lock};
  const RatingState state = GetShownState();
  return HasState(state) ? m_states[IndexOf(state)].GetHelpTopic() : L"";
}

HRESULT CStateMgr::OnStateChanged(StateId id, StateData data) noexcept {
  RatingState state{};
  {
    const qk::CScopedLock lock{m_lock};
    std::optional<StateRecord> delivered = TakePosted(id);
    // Posts dropped by Shutdown end here.
    if (!delivered) return S_OK;
    m_pending = std::move(*delivered);
    state = m_pending.state;
  }
  return Guarded(E_OUTOFMEMORY, [&] {
    Show(state, static_cast<Write>(data));
    return S_OK;
  });
}

bool CStateMgr::HasState(RatingState state) const noexcept {
  // False for a number beyond the table, and for every rating once Shutdown has emptied it.
  return IndexOf(state) < m_states.size();
}

std::optional<StateRecord> CStateMgr::TakePosted(StateId id) noexcept {
  const qk::CScopedLock lock{m_lock};
  const auto found = std::ranges::find(m_posted, id, PostIdOf);
  if (found == m_posted.end()) return std::nullopt;
  StateRecord record = std::move(*found);
  m_posted.erase(found);
  return record;
}

void CStateMgr::Show(RatingState state, Write write) {
  // A copy, because the table may be changed or emptied while the document is being written.
  std::optional<CState> look;
  ComPtr<IToolbarDocument> document;
  {
    const qk::CScopedLock lock{m_lock};
    if (!HasState(state) || (m_shown == state && write == Write::kIfChanged)) return;
    look = m_states[IndexOf(state)];
    document = m_document;
  }

  const bool written = SUCCEEDED(look->ApplyToToolbar(document.Get()));

  const qk::CScopedLock lock{m_lock};
  // After a failed write nothing counts as shown, so even a kIfChanged post of the same rating
  // tries again.
  m_shown = written ? std::optional{state} : std::nullopt;
}

}  // namespace vo
