#include "offers/portal/PortalAddresses.h"

#include "runtime/WebAddresses.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

constexpr uint16_t kHttpsPort = 443;

// How the site's queries name the two defaults.
constexpr std::wstring_view kHomePage = L"homepage";
constexpr std::wstring_view kSearch = L"defsearch";

std::optional<CUrl> CrackSecureUrlOf(std::wstring_view host, std::wstring_view text) noexcept {
  const std::optional<CUrl> url = CrackUrl(text);
  const bool matches = url && EqualsNoCase(url->scheme, L"https") &&
                       EqualsNoCase(url->host, host) &&
                       url->port.value_or(kHttpsPort) == kHttpsPort;
  return matches ? url : std::nullopt;
}

std::wstring_view QueryOf(std::wstring_view url) noexcept {
  return CrackUrl(url).value_or(CUrl{}).query;
}

bool HasParameter(std::wstring_view query, std::wstring_view name,
                  std::wstring_view value) noexcept {
  return EqualsNoCase(FindQueryParameter(query, name).value_or(L""), value);
}

bool IsFromEnableAll(std::wstring_view query) noexcept {
  return HasParameter(query, L"launchpoint", L"enableall");
}

std::wstring PortalUrl(std::wstring_view pathAndQuery) {
  return std::wstring{L"https://"}.append(kPortalSiteHost).append(pathAndQuery);
}

}  // namespace

std::optional<PortalPageType> RecognizePortalPage(std::wstring_view url) noexcept {
  const std::optional<CUrl> page = CrackSecureUrlOf(kPortalSiteHost, url);
  if (!page) return std::nullopt;
  if (ContainsNoCase(page->path, L"/client")) return PortalPageType::kPortal;

  const bool isFinishPage = EqualsNoCase(page->path, L"/interstitial") &&
                            IsFromEnableAll(page->query) &&
                            (HasParameter(page->query, L"type", kHomePage) ||
                             HasParameter(page->query, L"type", kSearch));
  return isFinishPage ? std::optional{PortalPageType::kFinish} : std::nullopt;
}

bool IsSearchSiteUrl(std::wstring_view url) noexcept {
  return CrackSecureUrlOf(kSearchSiteHost, url).has_value();
}

PerDefault FinishedDefaultsOf(std::wstring_view url) noexcept {
  const std::wstring_view query = QueryOf(url);
  return {.homePage = ContainsNoCase(query, kHomePage), .search = ContainsNoCase(query, kSearch)};
}

PortalReturn PortalReturnOf(std::wstring_view url) noexcept {
  const std::wstring_view query = QueryOf(url);
  return {.afterInstalling = {.homePage = HasParameter(query, L"refreshfrom", kHomePage),
                              .search = HasParameter(query, L"refreshfrom", kSearch)},
          .afterEnableAll = IsFromEnableAll(query)};
}

std::wstring HomePageSuccessUrl() {
  return PortalUrl(L"/interstitial?type=homePage&launchpoint=enableall&success=true");
}

std::wstring SequenceEndUrl() {
  return PortalUrl(L"/client?&flowType=hardened&launchpoint=enableall");
}

}  // namespace vo
