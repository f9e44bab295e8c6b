#include "platform/program/tour/Tour.h"

#include <cstdio>
#include <exception>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/host/web/SampleSites.h"
#include "platform/program/CommandLine.h"
#include "support/Encoding.h"

namespace vo::standin {
namespace {

using namespace std::chrono_literals;

// The library takes two clicks in quick succession for a double click, which they never are here.
constexpr auto kTimeBetweenClicks = 1s;
constexpr size_t kTracesShown = 20;

}  // namespace

CTour::CTour(CBrowserSession& session, std::filesystem::path picturePrefix)
    : m_session{session},
      m_picturePrefix{std::move(picturePrefix)},
      m_clock{session.Library()},
      m_traces{session.Library()} {
  std::filesystem::remove(FailurePicture());
}

void CTour::Step(std::string_view description, const Action& action) {
  const std::string line = fmt::format("{:8} {}", ToUtf8(ShortNameOf(Browser())), description);
  try {
    action();
  } catch (...) {
    printf("FAILED  %s\n", line.c_str());
    KeepEvidence();
    throw;
  }
  printf("ok      %s\n", line.c_str());
}

void CTour::OpenWindow() {
  m_session.OpenWindow(kStartPage);
  AwaitNewWindow();
}

void CTour::AwaitNewWindow() {
  Await("a new window", [&] { return m_session.Frames().size() > m_windowCount; });
  m_windowCount = m_session.Frames().size();
}

void CTour::CloseWindow() {
  SendMessageW(Frame().Handle(), WM_CLOSE, 0, 0);
  m_session.EndClosedWindows();
  m_windowCount = m_session.Frames().size();
  if (m_windowCount != 0) SetForegroundWindow(Frame().Handle());
  Settle();
}

void CTour::Click(const CLiveDocument& document, const char* element) {
  m_clock.Advance(kTimeBetweenClicks);
  Await(fmt::format("\"{}\" to be there for a click", element),
        [&] { return document.Click(element); });
}

void CTour::Type(const CLiveDocument& document, const char* element, std::wstring_view text) {
  Await(fmt::format("\"{}\" to be there for typing", element),
        [&] { return document.Type(element, text); });
}

void CTour::Press(WORD key) {
  PressKey(key);
  Settle();
}

void CTour::PassTime(std::chrono::milliseconds time) {
  m_clock.Advance(std::chrono::ceil<std::chrono::seconds>(time));
  Host().States().AdvanceTime(time);
  Settle();
}

void CTour::GoTo(std::wstring_view address) {
  Type(AddressBar(), "address", address);
  Press(VK_RETURN);
}

void CTour::OpenSample(const char* tile) {
  if (Window().Url() != kStartPage) Click(AddressBar(), "home");
  if (Window().Url() != kStartPage) GoTo(kStartPage);
  Click(Page(), tile);
}

void CTour::Expect(bool condition, std::string_view what) const {
  if (!condition) throw std::runtime_error{fmt::format("expected {}", what)};
}

void CTour::Await(std::string_view what, const std::function<bool()>& condition) {
  Expect(PumpUntil(condition), what);
  Settle();
}

void CTour::ExpectText(const CLiveDocument& document, const char* element,
                       std::wstring_view part) const {
  const bool shows = PumpUntil([&] { return Contains(document.Text(element), part); });
  Expect(shows, fmt::format(R"("{}" to show "{}", but it shows "{}")", element, ToUtf8(part),
                            ToUtf8(document.Text(element))));
}

void CTour::ExpectAddress(std::wstring_view part) const {
  const bool isThere = PumpUntil([&] { return ContainsNoCase(Window().Url(), part); });
  Expect(isThere,
         fmt::format("to be at {}, but the address is {}", ToUtf8(part), ToUtf8(Window().Url())));
}

void CTour::ExpectRating(std::wstring_view statusClass) const {
  const auto shown = [&] { return Toolbar().Attribute(kStatusButton, "voRating").value_or(L""); };
  const bool isShown = PumpUntil([&] { return shown() == statusClass; });
  Expect(isShown, fmt::format(R"(the toolbar to show {}, but it shows "{}")", ToUtf8(statusClass),
                              ToUtf8(shown())));
}

CLiveDocument CTour::AwaitPopup(std::wstring_view address) {
  const std::optional<CLiveDocument> popup = CLiveDocument::WaitFor(address);
  Expect(popup.has_value(), ToUtf8(address) + " to open");
  return *popup;
}

void CTour::InDialog(std::wstring_view address, const Action& open,
                     const std::function<void(const CLiveDocument&)>& operate) {
  // The dialog is operated from inside the library's modal loop, which no exception may cross.
  std::exception_ptr failure;
  const CWhenShown whenShown{std::wstring{address}, [&](const CLiveDocument& dialog) {
                               try {
                                 operate(dialog);
                               } catch (...) {
                                 KeepEvidence();
                                 failure = std::current_exception();
                               }
                             }};
  open();
  Await(ToUtf8(address) + " to open", [&] { return whenShown.HasRun(); });
  if (failure) std::rethrow_exception(failure);
}

void CTour::TakePicture(std::string_view name) {
  RECT area{};
  GetClientRect(Frame().Handle(), &area);
  MapWindowPoints(Frame().Handle(), nullptr, reinterpret_cast<POINT*>(&area), 2);
  std::filesystem::path file = m_picturePrefix;
  file += fmt::format("-{:02}-{}.png", ++m_pictureCount, name);
  Expect(SaveScreenPng(area, file), "to be able to write " + ToUtf8(file.wstring()));
}

CBrowserFrame& CTour::Frame() const {
  Expect(!m_session.Frames().empty(), "a window to be open");
  return m_session.Frames().back();
}

void CTour::Settle() {
  Host().States().RunPending();
  PumpMessages();
}

void CTour::KeepEvidence() {
  if (std::exchange(m_hasEvidence, true)) return;
  const std::vector<std::wstring> traces = m_traces.Messages();
  for (const std::wstring& trace :
       traces | std::views::drop(traces.size() - std::min(traces.size(), kTracesShown))) {
    printf("trace: %s\n", ToUtf8(trace).c_str());
  }
  std::ignore = SaveWindowPng(GetDesktopWindow(), FailurePicture());
}

std::filesystem::path CTour::FailurePicture() const {
  return m_picturePrefix.wstring() + L"-failure.png";
}

}  // namespace vo::standin
