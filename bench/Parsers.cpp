/*
 * Times two parsers on generated input: the search for an extension's state in a large preferences
 * file, and the parsing of a suggestion reply. Each is compared with a reference that scales with
 * the input, so the limits do not depend on the speed of the machine. The preferences are held
 * against plain readings of the same file, and the large reply against many parsings of a small
 * one. Each run also checks its result and throws when it is wrong.
 */
#include <memory>
#include <string>

#include "bench/Measurements.h"
#include "browsers/chrome/ChromeProfile.h"
#include "search/text/SuggestionReply.h"
#include "support/Encoding.h"
#include "support/Format.h"
#include "support/Handles.h"

namespace vo::bench {
namespace {

constexpr size_t kKilobyte = 1024;
constexpr size_t kMegabyte = kKilobyte * kKilobyte;

constexpr double kPreferencesLimit = 2;
constexpr size_t kPreferencesSamples = 21;
// What the question may cost: a reading to choose the file, and another to find the extension.
constexpr size_t kReadingsPerQuestion = 2;

constexpr double kSuggestionsLimit = 1.5;
constexpr size_t kSuggestionsSamples = 41;

// All of it is settings of extensions, with ours the last: the longest way that the scanner can go.
std::string PreferencesOf(size_t size) {
  // Escaped quotes, braces inside a string and a character outside ASCII make a scanner handle
  // strings properly and not just count braces.
  constexpr std::string_view kBlock =
      R"({"active_permissions":{"api":["storage","tabs"],"explicit_host":["https://*/*"]},)"
      R"("creation_flags":9,"install_time":"13093470093112345","location":1,"manifest":{)"
      R"("description":"Café \"notes\" {and} more","name":"Notes","version":"2.4.1"},)"
      R"("path":"notes\\2.4.1_0","state":1,"was_installed_by_default":false})";
  std::string text = R"({"extensions":{"settings":{)";
  // The size is a lower bound, as the last block may pass it and the closing text is added after.
  // The number is padded on the left with the letter a to 32 characters, so 12 becomes thirty a's
  // and then 12.
  for (size_t number = 0; text.size() < size; ++number) {
    text += fmt::format(R"("{:a>32}":{},)", number, kBlock);
  }
  // Each doubled brace prints as one. They close the settings, the extensions and the whole object
  // in turn.
  return text + fmt::format(R"("{}":{}}},"toolbar":[]}},"homepage":""}})",
                            ToUtf8(kSafeSearchExtensionId), kBlock);
}

void ReadAndConvert(const std::wstring& path) {
  const UniqueHandle file = AdoptFile(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  Require(static_cast<bool>(file), "the preferences cannot be opened");
  DWORD size = GetFileSize(file.Get(), nullptr);
  const auto bytes = std::make_unique_for_overwrite<char[]>(size);
  // One wide character per byte is enough, since UTF-8 never takes fewer bytes than UTF-16 takes
  // units: é is two bytes and one unit. Both buffers are left uninitialized, which keeps the cost
  // of zeroing them out of the reference time.
  const auto text = std::make_unique_for_overwrite<wchar_t[]>(size);
  // ReadFile replaces the size with the number of bytes that it read, and the conversion then uses
  // that number.
  Require(ReadFile(file.Get(), bytes.get(), size, &size, nullptr) &&
              MultiByteToWideChar(CP_UTF8, 0, bytes.get(), static_cast<int>(size), text.get(),
                                  static_cast<int>(size)) != 0,
          "the preferences cannot be read");
}

void AskForExtension() {
  // Starts as true, so that a call which succeeds without setting it still fails the check.
  bool disabled = true;
  Require(SUCCEEDED(IsExtensionDisabled(kSafeSearchExtensionId, disabled)) && !disabled,
          "the extension is not found");
}

struct Reply {
  std::wstring body;
  size_t suggestions = 0;
};

Reply ReplyOf(size_t size) {
  Reply reply{LR"(suggestCallBack(["weather",[)"};
  for (; reply.body.size() < size; ++reply.suggestions) {
    reply.body +=
        Format(LR"("<span class=\"typed\">weather</span> in town {:06}",)", reply.suggestions);
  }
  // Drops the comma after the last suggestion. The requested size must be longer than the opening
  // text, or no suggestion is added and this would remove a bracket instead.
  reply.body.pop_back();
  reply.body += L"]]);";
  return reply;
}

void Parse(const Reply& reply) {
  const SuggestionReply parsed = ParseSuggestionReply(reply.body);
  const auto* suggestions = std::get_if<std::vector<std::wstring>>(&parsed);
  Require(suggestions && suggestions->size() == reply.suggestions, "suggestions are lost");
}

}  // namespace

void MeasurePreferences(const standin::CChromeUser& chrome, CReport& report) {
  chrome.Write(PreferencesOf(10 * kMegabyte));
  const std::wstring path = chrome.Path();
  // Both times are per run, so the ratio is that of one question to one reading, and is halved
  // below. A question of 60 ms against readings of 20 ms gives 3, reported as 1.5.
  const Comparison state =
      Compare({AskForExtension}, {[&] { ReadAndConvert(path); }, kReadingsPerQuestion},
              kPreferencesSamples);
  report.Ratio("an extension's state from 10 MB, over two readings",
               state.ratio / kReadingsPerQuestion, kPreferencesLimit);
  CReport::Time("the state", state.subject);
  CReport::Time("one reading, with its conversion to UTF-16", state.reference);
}

void MeasureSuggestions(CReport& report) {
  const Reply large = ReplyOf(kMegabyte);
  const Reply modest = ReplyOf(10 * kKilobyte);
  const double scale =
      static_cast<double>(large.body.size()) / static_cast<double>(modest.body.size());
  // The small reply is parsed about 102 times per sample, so both sides go through nearly the same
  // amount of text. A parser whose time grows linearly gives a ratio near the scale, and so a
  // figure near 1, while a quadratic one would come out near 102.
  const Comparison parsing =
      Compare({[&] { Parse(large); }}, {[&] { Parse(modest); }, static_cast<size_t>(scale)},
              kSuggestionsSamples);
  report.Ratio("time per byte of a 1 MB suggestion reply, over 10 KB", parsing.ratio / scale,
               kSuggestionsLimit);
  CReport::Time("the reply of 1 MB", parsing.subject);
  CReport::Time("the reply of 10 KB", parsing.reference);
}

}  // namespace vo::bench
