/*
 * Runs the preference scanners over random text and checks that the parts they return lie within
 * it.
 */
#include "browsers/chrome/PreferenceQueries.h"
#include "browsers/chrome/PreferenceScanner.h"
#include "tests/fuzz/Fuzzer.h"

void vo::Try(std::wstring_view text) {
  const std::wstring_view block = GetExtensionBlockText(text, L"id").value_or(text);
  Require(LiesWithin(block, text));
  if (ExtensionStateOf(block) == kChromeExtStateEnabled) Require(block.find(L'1') != block.npos);
  std::ignore = IsDisabledIn(block);

  // Starting a quarter of the way in lets the search begin in the middle of a member.
  size_t position = text.size() / 4;
  Require(LiesWithin(GetMemberValue(text, L"state", position).value_or(L""), text));
  std::ignore = IsPreferencesCandidate(text);
  std::ignore = NamesDefaultSearchProvider(text, L"id");
  std::ignore = HasOwnNewTabOverride(text);
}
