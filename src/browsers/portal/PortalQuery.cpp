#include "browsers/portal/PortalQuery.h"

#include <algorithm>

#include "support/Format.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr size_t kNotFound = std::wstring_view::npos;

// The versions from which these two products count as the generation of 2015.
constexpr uint32_t kTshMajorOf2015 = 22;
constexpr uint32_t kTsplMinorOf2015 = 5;

constexpr std::wstring_view kExcludedForFirefox[] = {
    L"lang", L"plang", L"buildname",  L"heartbeatID", L"eapenabled", L"env",  L"vendorid", L"skup",
    L"skum", L"skuf",  L"endpointid", L"lic_type",    L"lic_attr",   L"plid", L"plgid",    L"psn",
};

std::wstring Params(std::wstring_view product, std::wstring_view year) {
  return Format(L"&product={}&year={}", product, year);
}

// Empty for a parameter without "=".
std::wstring_view NameOf(std::wstring_view parameter) {
  const size_t equals = parameter.find(L'=');
  return parameter.substr(0, equals == kNotFound ? 0 : equals);
}

bool IsExcluded(std::wstring_view parameter) {
  return std::ranges::count(kExcludedForFirefox, NameOf(parameter)) != 0;
}

}  // namespace

std::wstring ProductAndYearParams(const PortalProduct& product) {
  const std::wstring code = ToLower(product.code);
  const std::wstring_view version = product.version;
  if (code == L"tqs") return L"&product=keyvane";
  if ((code == L"tsh" && product.major == kTshMajorOf2015) ||
      (code == L"tspl" && product.minor >= kTsplMinorOf2015)) {
    return Params(EqualsNoCase(product.layoutType, L"beta") ? L"beta" : code, L"2015");
  }
  if ((code == L"tsh" || code == L"tspl") && version == L"2015") return Params(code, version);
  if (code == L"tnz" || code == L"tgd") return Params(code, version);
  if (code == L"tomn")
    return Params(code, version == L"21" ? L"2014" : version == L"20" ? L"2013" : L"");
  return L"&product=";
}

std::wstring FilterPortalLinkParams(std::wstring_view url) {
  const std::wstring_view page = url.substr(0, url.find(L'?') + 1);
  std::wstring_view rest = url.substr(page.size());

  // A query that begins with "&" is taken as one parameter, and so stays whole.
  std::wstring kept;
  for (size_t end = rest.starts_with(L'&') ? kNotFound : rest.find(L'&'); end != kNotFound;
       end = rest.find(L'&')) {
    if (!IsExcluded(rest.substr(0, end))) kept += rest.substr(0, end + 1);
    rest.remove_prefix(end + 1);
  }
  if (!NameOf(rest).empty() && !IsExcluded(rest)) kept += rest;
  if (kept.ends_with(L'&')) kept.pop_back();
  return std::wstring{page} + kept;
}

}  // namespace vo
