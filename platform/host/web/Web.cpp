/*
 * Keeps verdicts and page markup by place and finds those that fit an address. The setters split a
 * place into host and path for a two-level map; the getters crack the address, look up its host
 * and take the longest path that it begins with. Page markup is then filled in with values from
 * the address.
 */
#include "platform/host/web/Web.h"

#include <algorithm>
#include <ranges>

#include "support/Url.h"

namespace vo::standin {
namespace {

constexpr std::wstring_view kBlankPage = L"<html><head></head><body></body></html>";
constexpr std::wstring_view kMissingPage =
    LR"(<html><head><title>{{host}}</title>
<link rel="stylesheet" href="res://site.css"></head>
<body><main><h1>This page is not among the samples</h1>
<p>The stand-in browser reaches nothing real. It was asked for:</p>
<p id="address" class="code">{{url}}</p>
<p><a href="about:home">Go to the start page</a></p></main></body></html>)";

// Splits "shop.example/basket" into "shop.example" and "/basket". A bare host gets the empty path,
// which every path begins with, so it serves as the fallback for its host.
auto& SlotOf(auto& byPlace, std::wstring_view place) {
  const size_t pathStart = std::min(place.find(L'/'), place.size());
  return byPlace[std::wstring{place.substr(0, pathStart)}][std::wstring{place.substr(pathStart)}];
}

template <class ByPlace>
const ByPlace::mapped_type::mapped_type* Lookup(const ByPlace& byPlace, const CUrl& url) noexcept {
  const auto site = byPlace.find(url.host);
  if (site == byPlace.end()) return nullptr;
  // A path sorts after its own beginnings, so the longest match is met first.
  for (const auto& [path, value] : site->second | std::views::reverse) {
    if (StartsWithNoCase(url.path, path)) return &value;
  }
  return nullptr;
}

std::wstring ValueOf(std::wstring_view name, std::wstring_view address, const CUrl& url) {
  if (name == L"url") return std::wstring{address};
  if (name == L"host") return std::wstring{url.host};
  const auto parameter = FindQueryParameter(url.query, Trim(name, L"?"));
  // Plus signs become spaces before the percent codes are decoded, so that an encoded plus
  // survives: "a+b%2Bc" gives "a b+c".
  return PercentDecode(ReplaceAll(parameter.value_or(L""), L"+", L" "));
}

std::wstring FillPage(std::wstring_view markup, std::wstring_view address, const CUrl& url) {
  std::wstring page;
  for (;;) {
    const size_t open = markup.find(L"{{");
    const size_t close = markup.find(L"}}", open);
    // Without another complete pair of braces the rest is copied as it stands, an unclosed "{{"
    // included.
    if (close == markup.npos) return page.append(markup);
    page += markup.substr(0, open);
    // Escaped, so that markup in an address shows as text. The value goes straight to the result
    // and is not itself searched for braces.
    page += EscapeHtml(ValueOf(markup.substr(open + 2, close - open - 2), address, url));
    markup.remove_prefix(close + 2);
  }
}

}  // namespace

CWeb::CWeb()
    : m_untested{std::make_shared<Verdict>(VerdictNamed("untested"))},
      m_unrated{std::make_shared<Verdict>(VerdictNamed("unrated"))} {}

void CWeb::SetVerdict(std::wstring_view place, Verdict verdict) {
  // Replaces the pointer and not the verdict behind it, so whoever got the old one keeps it
  // unchanged.
  SlotOf(m_verdicts, place) = std::make_shared<Verdict>(std::move(verdict));
}

void CWeb::SetPage(std::wstring_view place, std::wstring_view markup) {
  SlotOf(m_pages, place) = markup;
}

std::shared_ptr<const Verdict> CWeb::VerdictFor(std::wstring_view url) const noexcept {
  const auto parts = CrackUrl(url);
  if (!parts || parts->host.empty()) return m_unrated;
  const auto* verdict = Lookup(m_verdicts, *parts);
  return verdict ? *verdict : m_untested;
}

std::wstring CWeb::PageFor(std::wstring_view url) const {
  const auto parts = CrackUrl(url);
  if (!parts || parts->host.empty()) return std::wstring{kBlankPage};
  const std::wstring* page = Lookup(m_pages, *parts);
  return FillPage(page ? *page : kMissingPage, url, *parts);
}

std::wstring_view HostOf(std::wstring_view url) noexcept {
  const auto parts = CrackUrl(url);
  return parts ? parts->host : std::wstring_view{};
}

}  // namespace vo::standin
