/*
 * Works out which legs, pairs of a chapter and a browser, the command line allows, and takes them
 * in table order. A single leg runs in this process. Several run one after another in child
 * processes of the same program, each given both a chapter and a browser, so that the child finds
 * exactly one leg and takes it itself. A new chapter needs only its declaration and a row in the
 * table.
 */
#include "platform/program/tour/Itinerary.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/program/tour/Chapters.h"
#include "platform/setup/PrivateMachine.h"
#include "support/Encoding.h"
#include "support/Format.h"

namespace vo::standin {
namespace {

struct Chapter {
  std::wstring_view name;
  void (*take)(CTour& tour);
  std::vector<BrowserType> browsers{kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome};
};

// A row without a list gets all three browsers. The names are what "--chapter" must match exactly,
// so they have to stay distinct, or a child would find two legs and start children of its own.
std::vector<Chapter> Chapters() {
  return {
      {L"ratings", TourRatings},
      {L"blocking", TourBlocking},
      {L"search", TourSearch, {kBrowserTypeIE, kBrowserTypeChrome}},
      {L"settings", TourSettings},
      {L"portal", TourPortal, {kBrowserTypeIE}},
      {L"enable-all", TourEnableAll, {kBrowserTypeIE}},
      {L"offers", TourOffers, {kBrowserTypeChrome}},
      {L"guarantee", TourGuarantee, {kBrowserTypeChrome}},
  };
}

struct Leg {
  Chapter chapter;
  BrowserType browser;
};

std::vector<Leg> LegsFor(const CommandLine& command) {
  std::vector<Leg> legs;
  for (const Chapter& chapter : Chapters()) {
    if (!command.chapter.empty() && command.chapter != chapter.name) continue;
    for (const BrowserType browser : chapter.browsers) {
      // Without "--browser" the value falls back to the browser at hand and the comparison holds.
      // "--chapter search" thus gives two legs, and with "--browser firefox" added none, which
      // TakeTour refuses.
      if (command.browser.value_or(browser) == browser) legs.push_back({chapter, browser});
    }
  }
  return legs;
}

int TakeHere(const Leg& leg, const std::filesystem::path& folder) {
  // Declared first, so that it outlives the session whose data folder lies in it.
  const CPrivateMachine machine;
  probe::SetRecording(true);
  CBrowserSession session{{BuiltProductFolder(), machine.Path(L"Data")}, leg.browser};
  CTour tour{session, folder / Format(L"{}-{}", leg.chapter.name, ShortNameOf(leg.browser))};
  leg.chapter.take(tour);
  // Even when all steps pass, the leg fails if library objects or registrations are left over.
  return session.Finish();
}

// The library learns some things once for the life of a process, the browser among them.
int TakeInOwnProcess(const Leg& leg, const std::filesystem::path& folder) {
  // The dot keeps a final backslash from escaping the quote.
  std::wstring command =
      Format(LR"("{}" --tour "{}\." --chapter {} --browser {})", ModulePath(nullptr),
             folder.wstring(), leg.chapter.name, ShortNameOf(leg.browser));
  STARTUPINFOW startup{.cb = sizeof(startup),
                       .dwFlags = STARTF_USESTDHANDLES,
                       .hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE),
                       .hStdError = GetStdHandle(STD_ERROR_HANDLE)};
  PROCESS_INFORMATION started{};
  // CreateProcessW may write to the command line, hence the modifiable string. Handles are
  // inherited so that the child can use the output handles named above.
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &started)) {
    throw std::runtime_error{"cannot start " + ToUtf8(command)};
  }
  const UniqueHandle process{started.hProcess};
  const UniqueHandle thread{started.hThread};

  constexpr DWORD kLongestChapterMs = 180'000;
  DWORD exitCode = EXIT_FAILURE;
  if (WaitForSingleObject(process.Get(), kLongestChapterMs) != WAIT_OBJECT_0) {
    // A child that exceeds three minutes is ended first, so that it does not outlive the tour,
    // which the exception then stops.
    TerminateProcess(process.Get(), exitCode);
    throw std::runtime_error{"the chapter " + ToUtf8(leg.chapter.name) + " hangs"};
  }
  GetExitCodeProcess(process.Get(), &exitCode);
  // Reduces whatever code a crashed child leaves to the one failure code.
  return exitCode == EXIT_SUCCESS ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int TakeTour(const CommandLine& command) {
  const std::vector<Leg> legs = LegsFor(command);
  if (legs.empty()) throw std::invalid_argument{"the tour has no such chapter for that browser"};
  std::filesystem::create_directories(command.tourFolder);
  if (legs.size() == 1) return TakeHere(legs.front(), command.tourFolder);

  const auto succeeds = [&](const Leg& leg) {
    return TakeInOwnProcess(leg, command.tourFolder) == EXIT_SUCCESS;
  };
  return std::ranges::all_of(legs, succeeds) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace vo::standin
