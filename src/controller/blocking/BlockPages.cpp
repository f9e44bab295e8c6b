#include "controller/blocking/BlockPages.h"

#include <algorithm>

#include "runtime/WebAddresses.h"
#include "sdk/host/RatingLevels.h"
#include "support/Format.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

constexpr wchar_t kSuspiciousPage[] = L"SUSPICIOUSREDIRECT.HTML";
constexpr wchar_t kKnownBadPage[] = L"KNOWNBADREDIRECT.HTML";
constexpr wchar_t kPageBadPage[] = L"PAGEBADREDIRECT.HTML";
constexpr wchar_t kPiiFormPage[] = L"PIIFORMSUSPREDIRECT.HTML";
constexpr wchar_t kBrowserBadPage[] = L"BROWSERBADREDIRECT.HTML";

constexpr std::wstring_view kBlockPages[] = {kSuspiciousPage, kKnownBadPage, kPageBadPage,
                                             kPiiFormPage, kBrowserBadPage};

// As much of the blocked address as the detailed-report link carries after its "#".
constexpr size_t kLongestReportLinkTarget = 216;
constexpr size_t kDialogLineLength = 30;

// What the system's escaping of a path segment leaves alone, less the apostrophe.
constexpr std::string_view kSegmentCharacters = "!$%()*+,:;=@";
constexpr std::string_view kAddressCharacters = "!$%()*+,:;=@#&/?[]";

}  // namespace

const wchar_t* BlockPageFor(RatingState state) noexcept {
  switch (state) {
    case kRatingSuspicious: return kSuspiciousPage;
    case kRatingKnownBad: return kKnownBadPage;
    case kRatingPageBad:
    case kRatingPageBadShop: return kPageBadPage;
    case kRatingPIIFormSuspicious:
    case kRatingPIIFormSuspiciousShop: return kPiiFormPage;
    case kRatingBrowserBad:
    case kRatingBrowserBadShopBad: return kBrowserBadPage;
    default: return nullptr;
  }
}

bool MentionsBlockPage(std::wstring_view url) noexcept {
  return std::ranges::any_of(kBlockPages,
                             [&](std::wstring_view name) { return ContainsNoCase(url, name); });
}

std::optional<std::wstring_view> FindRedirectBody(std::wstring_view page) noexcept {
  constexpr std::wstring_view kStartMark = L"id=\"RedirectBody\">";
  const size_t start = page.find(kStartMark);
  if (start == std::wstring_view::npos) return std::nullopt;
  page.remove_prefix(start + kStartMark.size());

  const size_t end = page.find(L"</body>");
  if (end == std::wstring_view::npos) return std::nullopt;
  return page.substr(0, end);
}

const wchar_t* SiteAgeView(uint32_t reason) noexcept {
  // A row for each age, a column for each popularity; the last of each is "unremarkable".
  constexpr const wchar_t* kViews[3][3] = {
      {L"showsitepopnonesiteagenew", L"showsitepoplowsiteagenew", L"showsiteagenewonly"},
      {L"showsitepopnonesiteageyoung", L"showsitepoplowsiteageyoung", L"showsiteageyoungonly"},
      {L"showsitepopnoneonly", L"showsitepoplowonly", L"default"},
  };
  const auto rank = [&](uint32_t worst, uint32_t poor) {
    if (reason & worst) return 0;
    return reason & poor ? 1 : 2;
  };
  return kViews[rank(kPiiSiteNew, kPiiSiteYoung)][rank(kPiiPopularityNone, kPiiPopularityLow)];
}

std::wstring DetailedReportLink(std::wstring_view blockedUrl) {
  return Format(L"{}#{}", kDetailedReportUrl, blockedUrl.substr(0, kLongestReportLinkTarget));
}

std::wstring ReportIssueLink(std::wstring_view reportUrl, std::wstring_view blockedUrl) {
  return PercentEncode(reportUrl, kAddressCharacters) +
         PercentEncode(blockedUrl, kSegmentCharacters);
}

std::wstring BreakIntoLines(std::wstring_view url) {
  std::wstring lines;
  for (size_t start = 0; start < url.size(); start += kDialogLineLength) {
    lines.append(url.substr(start, kDialogLineLength)).append(L"\r\n");
  }
  return lines;
}

}  // namespace vo
