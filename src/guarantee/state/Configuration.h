// The feature's part of the read-only product configuration.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "runtime/settings/ConfiguredLinks.h"

namespace vo {

inline constexpr wchar_t kTermsAndConditionsLink[] = L"BGXTermsAndConditionsLink";
inline constexpr wchar_t kRegisterPurchaseLink[] = L"BGXRegisterPurchaseLink";
inline constexpr wchar_t kClaimFilingLink[] = L"BGXClaimFilingLink";
inline constexpr wchar_t kSafeSearchPrivacyPolicyLink[] = L"SSPrivacyPolicyLink";
inline constexpr wchar_t kSafeSearchLicenseLink[] = L"SSUserLicenseAgreementLink";

// Appends the sites on which nothing comes automatically. Having no such list is no failure.
HRESULT ReadBlacklist(std::vector<std::wstring>& blacklist) noexcept;

}  // namespace vo
