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
  const bool isBlockPage = !blockPageBaseUrl.empty() && StartsWithNoCase(pageUrl, blockPageBaseUrl);
  if (isBlockPage || StartsWithNoCase(pageUrl, L"about:")) return {};

  const std::optional<CUrl> parts = CrackUrl(pageUrl);
  if (!parts || std::ranges::any_of(pageUrl, IsControl)) return {};

  std::wstring referer{pageUrl};
  if (!parts->userInfo.empty()) {
    const auto start = static_cast<size_t>(parts->userInfo.data() - pageUrl.data());
    referer.erase(start, parts->userInfo.size() + std::wstring_view{L"@"}.size());
  }
  return L"Referer: " + referer.substr(0, kMaxRefererLength) + L" \r\n";
}

}  // namespace vo
