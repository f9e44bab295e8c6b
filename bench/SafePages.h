#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/host/Host.h"

namespace vo::bench {

// Gives a window the events of one safe page after another, with none of a browser's own work
// between them. Each page has a new address, and every other one is a shop, so that the rating
// changes each time.
class CSafePages {
 public:
  CSafePages(standin::CHost& host, standin::CHostWindow& window);

  // From the new navigation until the complete document has been rated and the toolbar written.
  void Rate();

  // Also the event of the loaded page, which comes after that.
  void Load();

 private:
  template <class Event>
  void Raise(standin::EventData data);
  void NextAddress() noexcept;

  standin::CStateManager& m_states;
  standin::CHostWindow& m_window;
  std::wstring m_url = L"https://news.example/world/2031/articles/story.html?id=000000000";
  const std::array<standin::RatedPage, 2> m_verdicts;
  uint64_t m_count = 0;
};

}  // namespace vo::bench
