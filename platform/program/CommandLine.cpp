/*
 * Reads the arguments as pairs of option and value, and throws std::invalid_argument with the
 * usage line for what does not fit. When an option is repeated, the last value wins.
 */
#include "platform/program/CommandLine.h"

#include <stdexcept>

#include "support/Encoding.h"

namespace vo::standin {
namespace {

[[noreturn]] void Refuse(const std::string& complaint) {
  throw std::invalid_argument{
      complaint + "\nusage: voHost [--browser ie|firefox|chrome] [--tour FOLDER [--chapter NAME]]"};
}

// Compares with ShortNameOf, so that the names accepted here and those the tour passes to its
// child processes cannot drift apart. Case matters.
BrowserType BrowserCalled(std::wstring_view name) {
  for (const BrowserType browser : {kBrowserTypeIE, kBrowserTypeFirefox, kBrowserTypeChrome}) {
    if (name == ShortNameOf(browser)) return browser;
  }
  Refuse("--browser takes ie, firefox or chrome");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::wstring_view>& arguments) {
  CommandLine command;
  for (size_t index = 0; index < arguments.size(); index += 2) {
    const std::wstring_view option = arguments[index];
    // With an odd number of arguments the last option has no partner, and the test keeps the index
    // in range.
    const std::wstring_view value = index + 1 < arguments.size() ? arguments[index + 1] : L"";
    if (option == L"--browser") {
      command.browser = BrowserCalled(value);
    } else if (option == L"--tour") {
      command.tourFolder = value;
    } else if (option == L"--chapter") {
      command.chapter = value;
    } else {
      Refuse("unknown argument: " + ToUtf8(option));
    }
    // Comes after the option is recognised, so an unknown argument at the end is reported as
    // unknown and not as lacking a value.
    if (value.empty()) Refuse(ToUtf8(option) + " needs a value");
  }
  // Checked after the loop, so the two options may come in either order.
  if (!command.chapter.empty() && command.tourFolder.empty()) Refuse("--chapter needs --tour");
  return command;
}

std::wstring_view ShortNameOf(BrowserType browser) noexcept {
  if (browser == kBrowserTypeChrome) return L"chrome";
  return browser == kBrowserTypeFirefox ? L"firefox" : L"ie";
}

}  // namespace vo::standin
