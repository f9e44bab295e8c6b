// The numbers in which the site-information service gives its verdicts.
#pragma once

#include <cstdint>

inline constexpr uint32_t kLevelNotChecked = 25;
inline constexpr uint32_t kLevelUnknown = 50;
inline constexpr uint32_t kLevelSafe = 100;
inline constexpr uint32_t kLevelTrusted = 200;
inline constexpr uint32_t kLevelUnrated = 300;
inline constexpr uint32_t kLevelEngineError = 400;
inline constexpr uint32_t kLevelCaution = 500;
inline constexpr uint32_t kLevelSuspicious = 600;
inline constexpr uint32_t kLevelKnownBad = 700;

// Categories: the bits of a verdict's flags A.
inline constexpr uint32_t kCategorySecurity = 0x1;
inline constexpr uint32_t kCategoryShopping = 0x4;

// Kinds of check in the security category: the bits of a verdict's flags B.
inline constexpr uint32_t kCheckFraud = 0x1;
inline constexpr uint32_t kCheckAuthentication = 0x2;
inline constexpr uint32_t kCheckSiteReputation = 0x4;
inline constexpr uint32_t kCheckBrowserAttack = 0x8;
inline constexpr uint32_t kCheckPiiForm = 0x10;

// The one kind of check in the shopping category.
inline constexpr uint32_t kCheckShop = 0x1;

// Why a form that asks for personal information is suspect.
enum PIIReasonFlags : uint32_t {
  kPiiSiteNew = 0x1,
  kPiiSiteYoung = 0x2,
  kPiiPopularityNone = 0x10,
  kPiiPopularityLow = 0x20,
};
