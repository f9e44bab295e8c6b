// The web addresses of the product and of its partners.
#pragma once

namespace vo {

// The product's search site, which is also its home page, and the partner that does the searching.
inline constexpr wchar_t kSearchSiteHost[] = L"search.talvor.example";
inline constexpr wchar_t kDefaultHomePageUrl[] = L"https://search.talvor.example/";
inline constexpr wchar_t kSearchPartnerHost[] = L"find.partner.example";

}  // namespace vo
