#include "search/text/SearchUrl.h"

#include <algorithm>
#include <initializer_list>

#include "search/text/UrlUnescape.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

using enum SearchEngineKind;
using HostPatterns = std::initializer_list<std::wstring_view>;

// Each is looked for anywhere in the host name, so that it serves every country's domain.
constexpr HostPatterns kHostGoogle = {L".google."};
constexpr HostPatterns kHostGoogleTranslate = {L".translate."};
constexpr HostPatterns kHostGoogleMaps = {L".maps."};
constexpr HostPatterns kHostsMicrosoft = {L".bing.", L".live.", L".msn."};
constexpr HostPatterns kHostsMsnSections = {L".money.", L".entertainment.", L".sports.",
                                            L".lifestyle."};
constexpr HostPatterns kHostYahoo = {L".yahoo."};
constexpr HostPatterns kHostsYahooServices = {L".mail.",   L".news.",     L".maps.",  L".local.",
                                              L".travel.", L".shopping.", L".autos.", L".omg.",
                                              L".movies.", L".shine."};
constexpr HostPatterns kHostsRud = {L".rud.", L".search.talvor."};

constexpr size_t kShortYahooQuery = 10;
constexpr auto kNotFound = std::wstring_view::npos;

SearchEngineKind EngineOf(const CUrl& url, bool flag) {
  UnescapedText unescaped;
  std::wstring host = L".";
  host += UnescapeUrl(url.host, unescaped).value_or(url.host);
  const auto hostHas = [&](HostPatterns patterns) {
    return std::ranges::any_of(patterns, [&](auto pattern) { return Contains(host, pattern); });
  };

  if (hostHas(kHostGoogle)) {
    const bool isService = (!flag && hostHas(kHostGoogleTranslate)) || hostHas(kHostGoogleMaps);
    return isService ? kEngineNone : kEngineGoogle;
  }
  if (hostHas(kHostsMicrosoft)) {
    const bool isService = hostHas(kHostsMsnSections) || ContainsNoCase(url.path, L"/travel/") ||
                           ContainsNoCase(url.path, L"/maps/");
    return isService ? kEngineNone : kEngineMicrosoft;
  }
  if (hostHas(kHostYahoo)) return hostHas(kHostsYahooServices) ? kEngineNone : kEngineYahoo;
  return hostHas(kHostsRud) ? kEngineRud : kEngineNone;
}

bool HasTerms(std::wstring_view address, SearchEngineKind engine) {
  const size_t parameter = address.find(engine == kEngineYahoo ? L"p=" : L"q=");
  if (parameter == kNotFound) return false;
  const std::wstring_view value = address.substr(parameter + 2);
  return engine != kEngineRud || (!value.empty() && !value.starts_with(L'&'));
}

}  // namespace

SearchUrlClass ClassifySearchUrl(std::wstring_view address, bool flag) {
  // An address that does not split is still judged by the host taken from it, if any.
  CUrl url;
  if (CrackUrl(address, url) &&
      !(EqualsNoCase(url.scheme, L"http") || EqualsNoCase(url.scheme, L"https"))) {
    return {};
  }
  const SearchEngineKind engine = EngineOf(url, flag);
  if (engine == kEngineNone) return {};
  return {.kind = HasTerms(address, engine) ? engine : kEngineNone,
          .isEngineHost = true,
          .isShortYahooQuery = engine == kEngineYahoo && url.extraInfo.size() < kShortYahooQuery &&
                               url.extraInfo.starts_with(L"?p=")};
}

bool IsLanguageToolsUrl(std::wstring_view address) noexcept {
  const size_t tools = address.find(L"/language_tools?");
  return tools != kNotFound && tools < address.find(L"q=");
}

}  // namespace vo
