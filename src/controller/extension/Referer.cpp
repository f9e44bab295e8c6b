/*
 * Builds a referrer line from a page's address, or nothing when the address is a block page,
 * begins with "about:", cannot be parsed or holds a control character.
 */
#include "controller/extension/Referer.h"

#include <algorithm>

#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

constexpr size_t kMaxRefererLength = 255;

bool IsControl(wchar_t c) noexcept { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::wstring BuildRefererHeader(std::wstring_view pageUrl, std::wstring_view blockPageBaseUrl) {
  // Every address begins with an empty base, so without the first test an unset base would
  // suppress every header.
  const bool isBlockPage = !blockPageBaseUrl.empty() && StartsWithNoCase(pageUrl, blockPageBaseUrl);
  if (isBlockPage || StartsWithNoCase(pageUrl, L"about:")) return {};

  if (!CrackUrl(pageUrl) || std::ranges::any_of(pageUrl, IsControl)) return {};
  // The limit of 255 counts the address after its credentials are removed, not the whole line.
  return L"Referer: " + WithoutCredentials(pageUrl).substr(0, kMaxRefererLength) + L" \r\n";
}

}  // namespace vo
