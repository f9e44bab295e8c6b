#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/common/SystemClock.h"
#include "platform/common/TraceListener.h"
#include "platform/html/driver/LiveDocument.h"
#include "platform/program/BrowserSession.h"

namespace vo::standin {

inline constexpr char kStatusButton[] = "voTB_StatusBar";
inline constexpr wchar_t kStatusPane[] = L"SiteRatingPane";

// What a chapter of the tour is written with: a freshly installed product in one browser, worked by
// real clicks and keys. Whatever does not go as it should throws, and so ends the tour.
//
// The host's timers fire only in PassTime, so nothing pops up that a chapter has not asked for.
class CTour {
 public:
  using Action = std::function<void()>;

  // Pictures are named with the prefix, a running number and their own name.
  CTour(CBrowserSession& session, std::filesystem::path picturePrefix);

  [[nodiscard]] CHost& Host() const noexcept { return m_session.Host(); }
  [[nodiscard]] BrowserType Browser() const noexcept { return Host().Profile().type; }
  [[nodiscard]] const CChromeUser& Chrome() const noexcept { return m_session.Chrome(); }
  [[nodiscard]] CSystemClock& Clock() noexcept { return m_clock; }

  // Prints a line for it. When it fails, the screen and the library's trace are kept as well.
  void Step(std::string_view description, const Action& action);

  // Settings that a window reads as it starts have to be in place by now.
  void OpenWindow();
  void AwaitNewWindow();
  void CloseWindow();

  // All of the newest window.
  [[nodiscard]] CHostWindow& Window() const { return Frame().Window(); }
  [[nodiscard]] CLiveDocument AddressBar() const { return CLiveDocument{Frame().AddressBarView()}; }
  [[nodiscard]] CLiveDocument Toolbar() const { return CLiveDocument{Frame().ToolbarView()}; }
  [[nodiscard]] CLiveDocument Page() const { return CLiveDocument{Frame().PageView()}; }

  // Each returns when the host has done the work that came of it.
  void Click(const CLiveDocument& document, const char* element);
  void Type(const CLiveDocument& document, const char* element, std::wstring_view text);
  void Press(WORD key);
  void PassTime(std::chrono::milliseconds time);
  void GoTo(std::wstring_view address);
  // Goes to the start page and clicks the site's tile.
  void OpenSample(const char* tile);

  void Expect(bool condition, std::string_view what) const;
  void Await(std::string_view what, const std::function<bool()>& condition);
  void ExpectText(const CLiveDocument& document, const char* element, std::wstring_view part) const;
  // The window's address has to contain the text, in whichever case.
  void ExpectAddress(std::wstring_view part) const;
  void ExpectRating(std::wstring_view statusClass) const;
  [[nodiscard]] CLiveDocument AwaitPopup(std::wstring_view address);

  // For a modal dialog, which `open` does not return from until `operate` has closed it.
  void InDialog(std::wstring_view address, const Action& open,
                const std::function<void(const CLiveDocument&)>& operate);

  void TakePicture(std::string_view name);

 private:
  [[nodiscard]] CBrowserFrame& Frame() const;
  void Settle();
  void KeepEvidence();
  [[nodiscard]] std::filesystem::path FailurePicture() const;

  CBrowserSession& m_session;
  const std::filesystem::path m_picturePrefix;
  CSystemClock m_clock;
  const CTraceListener m_traces;
  size_t m_windowCount = 0;
  int m_pictureCount = 0;
  bool m_hasEvidence = false;
};

}  // namespace vo::standin
