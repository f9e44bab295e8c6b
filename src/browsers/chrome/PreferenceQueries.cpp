#include "browsers/chrome/PreferenceQueries.h"

#include <cwchar>
#include <string>

#include "browsers/chrome/ExtensionIds.h"
#include "browsers/chrome/PreferenceScanner.h"
#include "support/Encoding.h"
#include "support/Json.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr size_t kNotFound = std::wstring_view::npos;
constexpr long kDisabledByUserBit = 1;
constexpr int kLinesFromIconToName = 10;

std::wstring_view ValueOf(std::wstring_view block, std::wstring_view key) {
  size_t position = 0;
  return GetMemberValue(block, key, position).value_or(L"");
}

// Both answer the whole text when the mark is missing.
std::wstring_view After(std::wstring_view text, wchar_t mark) {
  return text.substr(text.find(mark) + 1);
}

std::wstring_view Before(std::wstring_view text, wchar_t mark) {
  return text.substr(0, text.find(mark));
}

bool IsOwnHomePageRedirectUrl(std::wstring_view url) {
  const auto isPageOf = [&](const std::wstring& extensionId) {
    return url == L"chrome-extension://" + extensionId + L"/homePageRedirect.html";
  };
  return isPageOf(kSecondHomePageExtensionId) || isPageOf(kHomePageExtensionId);
}

}  // namespace

bool IsPreferencesCandidate(std::wstring_view text) noexcept {
  const auto extensions = FindMemberKey(text, L"extensions", 0);
  const auto settings = extensions ? FindMemberKey(text, L"settings", *extensions) : std::nullopt;
  return settings && FindMemberKey(text, L"state", *settings);
}

std::optional<std::wstring_view> GetExtensionBlockText(std::wstring_view text,
                                                       std::wstring_view extensionId) noexcept {
  const auto block = FindExtensionBlock(text, extensionId);
  if (!block) return std::nullopt;
  return text.substr(block->start, block->end - block->start);
}

ChromeExtensionState ExtensionStateOf(std::wstring_view block) {
  const std::wstring_view state = ValueOf(block, L"state");
  if (state.empty()) return kChromeExtStateNone;
  if (state == L"1") return kChromeExtStateEnabled;
  if (state != L"0") return kChromeExtStateUnrecognized;

  const std::wstring reasons{ValueOf(block, L"disable_reasons")};
  const bool byUser = (std::wcstol(reasons.c_str(), nullptr, 0) & kDisabledByUserBit) != 0;
  return byUser ? kChromeExtStateDisabledByUser : kChromeExtStateDisabled;
}

std::optional<bool> IsDisabledIn(std::wstring_view block) noexcept {
  size_t position = 0;
  const auto state = GetMemberValue(block, L"state", position);
  if (!state) return std::nullopt;
  // Only the state's own value counts, not a "1" of a member that follows it.
  return !Contains(state->substr(0, state->find_first_of(L",}\r\n")), L"1");
}

bool NamesDefaultSearchProvider(std::wstring_view text, std::wstring_view name) noexcept {
  size_t lineEnd = text.find(L'\n', text.find(L"\"icon_url\""));
  for (int count = 0; count < kLinesFromIconToName && lineEnd != kNotFound; ++count) {
    const std::wstring_view line = Before(text.substr(lineEnd + 1), L'\n');
    if (Contains(line, L"\"name\"") && Before(After(After(line, L':'), L'"'), L'"') == name) {
      return true;
    }
    lineEnd = text.find(L'\n', lineEnd + 1);
  }
  return false;
}

bool HasOwnNewTabOverride(std::wstring_view text) {
  const auto root = ParseJson(ToUtf8(text));
  if (!root) return false;
  const Json::Value& overrides =
      MemberOf(MemberOf(MemberOf(*root, "extensions"), "chrome_url_overrides"), "newtab");
  if (!overrides.isArray()) return false;

  // Older versions of Chrome list bare addresses.
  for (const Json::Value& element : overrides) {
    const Json::Value& active = MemberOf(element, "active");
    const Json::Value& url =
        active.isBool() && active.asBool() ? MemberOf(element, "entry") : element;
    if (url.isString()) return IsOwnHomePageRedirectUrl(TextOf(url));
  }
  return false;
}

}  // namespace vo
