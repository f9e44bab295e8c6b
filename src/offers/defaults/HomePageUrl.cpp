#include "offers/defaults/HomePageUrl.h"

#include "runtime/WebAddresses.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

std::wstring_view WithoutFragment(std::wstring_view url) noexcept {
  return url.substr(0, url.find(L'#'));
}

}  // namespace

bool IsOwnHomePageUrl(std::wstring_view url) {
  std::wstring whole{Trim(url)};
  if (StartsWithNoCase(whole, kSearchSiteHost)) whole.insert(0, L"http://");
  const std::optional<CUrl> parts = CrackUrl(whole);
  return parts && EqualsNoCase(parts->host, kSearchSiteHost);
}

bool HasQueryParameter(std::wstring_view url, std::wstring_view name) noexcept {
  const std::wstring_view address = WithoutFragment(url);
  const size_t mark = address.find(L'?');
  return mark != std::wstring_view::npos && FindQueryParameter(address.substr(mark + 1), name);
}

std::wstring AppendToQuery(std::wstring_view url, std::wstring_view parameters) {
  const std::wstring_view address = WithoutFragment(url);
  std::wstring result{address};
  if (!Contains(address, L"?")) {
    result += L'?';
  } else if (!address.ends_with(L'?') && !address.ends_with(L'&')) {
    result += L'&';
  }
  return result.append(parameters).append(url.substr(address.size()));
}

}  // namespace vo
