/*
 * Wraps the data of one browser event in an object for the library's handlers to read. What a
 * handler decides, by Cancel or Complete, is kept in the object, so whoever raises the event holds
 * on to it and asks for the outcome once the handlers have run.
 */
#pragma once

#include "platform/common/StandIn.h"
#include "platform/host/Answers.h"
#include "platform/host/window/Page.h"
#include "sdk/host/BrowserEvents.h"

namespace vo::standin {

// Each event takes from this what its interface has a use for.
struct EventData {
  // The event keeps this pointer and hands it out again without copying the text, which must
  // therefore outlive the event. The same goes for `otherUrl`.
  const wchar_t* url = nullptr;
  bool flag = true;
  const wchar_t* otherUrl = nullptr;
  ComPtr<CPage> page;
  uint32_t value = 0;
};

struct EventOutcome {
  bool cancelled = false;
  bool completed = false;
};

// Any of the ten events. It has the operations of all; those of `Interface` are its overrides.
template <class Interface>
class CEvent final : public CStandIn<Interface> {
 public:
  CEvent(WindowId windowId, EventData data) noexcept
      : m_windowId{windowId}, m_data{std::move(data)} {}

  [[nodiscard]] EventOutcome Outcome() const noexcept { return m_outcome; }

  HRESULT GetWindowId(WindowId* id) noexcept { return Answer(kRead, m_windowId, id); }
  HRESULT GetUrl(const wchar_t** url) noexcept { return Answer(kRead, m_data.url, url); }
  HRESULT GetOtherUrl(const wchar_t** url) noexcept { return Answer(kRead, m_data.otherUrl, url); }
  HRESULT GetFlag(bool* flag) noexcept { return Answer(kRead, m_data.flag, flag); }
  HRESULT GetValue(uint32_t* value) noexcept { return Answer(kRead, m_data.value, value); }
  HRESULT GetDocument(IBrowserDocument** document) noexcept { return GivePage(document); }
  HRESULT GetDocument(IPageDocument** document) noexcept { return GivePage(document); }
  // The last call counts: Cancel(false) takes back an earlier Cancel(true).
  HRESULT Cancel(bool cancel) noexcept {
    return Answer("host.CancelEvent", cancel, &m_outcome.cancelled);
  }
  HRESULT Complete() noexcept { return Answer("host.CompleteEvent", true, &m_outcome.completed); }

  HRESULT GetTitle(const wchar_t** title) noexcept {
    return Attempt([&] {
      // Kept in a member because the caller gets a pointer into it, which holds until the next
      // GetTitle or the end of the event. Without a page the title is empty.
      if (m_data.page) m_title = m_data.page->Title();
      return Answer(kRead, m_title.c_str(), title);
    });
  }

 private:
  static constexpr const char* kRead = "host.ReadEvent";

  template <class Document>
  HRESULT GivePage(Document** document) noexcept {
    STANDIN_CALL(kRead);
    m_data.page.CopyTo(document);
    return m_data.page ? S_OK : E_FAIL;
  }

  const WindowId m_windowId;
  const EventData m_data;
  std::wstring m_title;
  EventOutcome m_outcome;
};

}  // namespace vo::standin
