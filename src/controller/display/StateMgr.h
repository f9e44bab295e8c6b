#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "controller/display/State.h"
#include "controller/display/StateRecord.h"
#include "runtime/host/StateSubscriberBase.h"
#include "sdk/base/Locks.h"

namespace vo {

// Keeps the rating of one window and shows it on the toolbar. A rating takes effect only when the
// host delivers it back, so the document is always written on the window's thread.
//
// Any thread may call. The lock is never held across a post or a call into the document.
class CStateMgr final : public CStateMgrBase {
 public:
  // Whether a post of the state that is shown already is written to the document.
  enum class Write : StateData { kIfChanged = 0, kAlways = 1 };

  static HRESULT CreateInstance(ComPtr<CStateMgr>& out, IToolbarDocument* document,
                                WindowId windowId, IUIHost* host);

  // Drops the posts that are still on their way.
  void Shutdown() noexcept;

  HRESULT PostState(const StateRecord& record, Write write = Write::kAlways) noexcept;

  // Changes how a state looks, and shows the change at once if that state is the latest.
  HRESULT UpdateState(RatingState state, ToolbarStatusKind kind, const wchar_t* statusText,
                      const wchar_t* paneUrl, const wchar_t* helpTopic);

  // The pending state: the one delivered last, whether or not the document could show it.
  [[nodiscard]] StateRecord GetStateInfo() const noexcept;

  // The state that will be pending once every post has arrived. This is the one to post again: any
  // other would arrive last, and put an old rating in the place of a newer one.
  [[nodiscard]] StateRecord GetLatestState() const noexcept;

  // The pending state stands in while nothing is shown.
  [[nodiscard]] RatingState GetShownState() const noexcept;

  // Those of the shown state; empty when it is not in the table.
  [[nodiscard]] std::wstring GetPaneUrl() const;
  [[nodiscard]] std::wstring GetHelpTopic() const;

  HRESULT OnStateChanged(StateId id, StateData data) noexcept override;

 private:
  HRESULT Init(WindowId windowId, IToolbarDocument* document, IUIHost* host);
  [[nodiscard]] bool HasState(RatingState state) const noexcept;
  [[nodiscard]] std::optional<StateRecord> TakePosted(StateId id) noexcept;
  void Show(RatingState state, Write write);

  qk::CCriticalSection m_lock;
  std::vector<CState> m_states;
  // A post's id is the address of its record in this list, which owns it until the delivery.
  std::list<StateRecord> m_posted;
  StateRecord m_pending;
  std::optional<RatingState> m_shown;
  ComPtr<IToolbarDocument> m_document;
};

}  // namespace vo
