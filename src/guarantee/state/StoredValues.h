// All that the shopping guarantee keeps in the settings store. The values are product-wide, and
// each call sees them as they are. Any thread may call.
//
// A read fails only when the key cannot be opened; a value that cannot be read has its default,
// except the feature's state, whose read fails then too.
#pragma once

#include <windows.h>

#include <string>

#include "guarantee/BGXTypes.h"
#include "guarantee/decision/OfferDecision.h"
#include "guarantee/state/Account.h"

namespace vo {

// The names of the values that hold the user's answers to one offer.
struct OfferValues {
  const wchar_t* status;
  const wchar_t* postponeCount;
  const wchar_t* reminderTime;
};

inline constexpr OfferValues kGuaranteeOfferValues{L"BGX_FeatureState_Chrome",
                                                   L"BGX_Offer_Remind_Me_Later_clicked_count",
                                                   L"BGX_Offer_LastReminderTime_Chrome"};
inline constexpr OfferValues kSafeSearchOfferValues{L"BGX_SS_Offer_Status_Chrome",
                                                    L"BGX_Offer_SS_Remind_Me_Later_clicked_count",
                                                    L"BGX_SS_Offer_LastReminderTime_Chrome"};

// Undecided while no state is stored.
HRESULT GetFeatureState(BGXFeatureState& state) noexcept;
// False when the state cannot be read.
[[nodiscard]] bool IsFeatureEnabled() noexcept;
// Also forgets that either offer was put off, and that safe search was declined.
HRESULT SetFeatureState(BGXFeatureState state, const Account& account) noexcept;

HRESULT GetStoredAccount(Account& account) noexcept;
// Whether the stored account is the product's; true after a failure. The stored e-mail follows a
// change of the account's.
HRESULT AccountMatches(bool& matches) noexcept;

// Fills in the feature's state and what the user has answered to either offer.
HRESULT GetOfferAnswers(BGXOfferFacts& facts) noexcept;
HRESULT SetValueDeclined(const OfferValues& offer) noexcept;
// The offer may come again in a day.
HRESULT PostponeOffer(const OfferValues& offer) noexcept;

// The sites whose notification the user has turned off. Letter case counts.
[[nodiscard]] bool IsSiteExcluded(const std::wstring& domain) noexcept;
HRESULT ExcludeSite(const std::wstring& domain) noexcept;

}  // namespace vo
