// The web addresses of the product and of its partners.
#pragma once

namespace vo {

inline constexpr wchar_t kBlankPageUrl[] = L"about:blank";

// The links of the block pages, which are caught before the browser follows them. The first two
// also stand in ui/voUICtlr.loc/blocking/BlockPages.cmake.
inline constexpr wchar_t kViewAnywayUrl[] = L"https://www.talvor.example/vo/viewanyway";
inline constexpr wchar_t kChromeViewAnywayUrl[] =
    L"https://corporate.talvor.example/redirects/talvor/talvor_com/vo/viewanyway";
inline constexpr wchar_t kDetailedReportUrl[] = L"https://www.talvor.example/vo/detailedreport";

// For an offer whose localized links cannot be loaded.
inline constexpr wchar_t kPrivacyStatementUrl[] = L"https://www.talvor.example/legal/privacy";
inline constexpr wchar_t kLicenceAgreementUrl[] =
    L"https://www.talvor.example/legal/licence-agreement";

// The product's search site, which is also its home page, and the partner that does the searching.
inline constexpr wchar_t kSearchSiteHost[] = L"search.talvor.example";
inline constexpr wchar_t kDefaultHomePageUrl[] = L"https://search.talvor.example/";
inline constexpr wchar_t kSearchPartnerHost[] = L"find.partner.example";

// The password manager's site, which has the portal on which the product's features are turned on.
inline constexpr wchar_t kPortalSiteHost[] = L"portal.talvor.example";

}  // namespace vo
