#include "guarantee/state/StoredValues.h"

#include <algorithm>

#include "runtime/Failure.h"
#include "runtime/settings/HVQSettingsHelper.h"
#include "runtime/settings/SettingsHelper.h"
#include "runtime/settings/SettingsKeys.h"

namespace vo {
namespace {

constexpr wchar_t kExclusionKey[] = L"Dynamic\\QVO\\Settings\\BGX\\EligibleSitePopupExclusionUrls";

constexpr const wchar_t* kFeatureStateValue = kGuaranteeOfferValues.status;
constexpr wchar_t kAccountIdValue[] = L"BGX_TA_GUID_Chrome";
constexpr wchar_t kAccountEmailValue[] = L"BGX_TA_Email_Chrome";

// The status of either offer.
constexpr auto kDeclined = static_cast<uint32_t>(kBGXFeatureDeclined);

HRESULT Open(CHVQSettingsHelper& settings) noexcept {
  return settings.OpenKey(kGuaranteeKey, CHVQSettingsHelper::IfMissing::kCreate);
}

uint32_t DwordOrZero(CHVQSettingsHelper& settings, const wchar_t* name) noexcept {
  uint32_t value = 0;
  settings.GetDword(name, value);
  return value;
}

bool IsReminderDue(CHVQSettingsHelper& settings, const OfferValues& offer) noexcept {
  UnixTime time = 0;
  const HRESULT read = settings.GetTime(offer.reminderTime, time);
  return FAILED(read) ? read == kErrorNotFound : Now() >= time;
}

Postponement PostponementOf(CHVQSettingsHelper& settings, const OfferValues& offer) noexcept {
  return {DwordOrZero(settings, offer.postponeCount), IsReminderDue(settings, offer)};
}

HRESULT SetStoredEmail(const std::wstring& email) noexcept {
  CHVQSettingsHelper settings;
  RETURN_IF_FAILED(Open(settings));
  RETURN_HR(settings.SetString(kAccountEmailValue, email));
}

}  // namespace

HRESULT GetFeatureState(BGXFeatureState& state) noexcept {
  state = kBGXFeatureUndecided;
  CHVQSettingsHelper settings;
  RETURN_IF_FAILED(Open(settings));
  uint32_t value = 0;
  // Unlike the other values, a state that cannot be read is a failure: the turning off would take
  // it for off, and tell the user so while the feature is on.
  if (const HRESULT read = settings.GetDword(kFeatureStateValue, value);
      FAILED(read) && read != kErrorNotFound) {
    RETURN_HR(read);
  }
  state = BGXFeatureState{value};
  return S_OK;
}

bool IsFeatureEnabled() noexcept {
  BGXFeatureState state = kBGXFeatureUndecided;
  return SUCCEEDED(GetFeatureState(state)) && state == kBGXFeatureEnabled;
}

HRESULT SetFeatureState(BGXFeatureState state, const Account& account) noexcept {
  CHVQSettingsHelper settings;
  RETURN_IF_FAILED(Open(settings));
  RETURN_IF_FAILED(settings.SetDword(kFeatureStateValue, static_cast<uint32_t>(state)));
  RETURN_IF_FAILED(settings.SetString(kAccountEmailValue, account.email));
  RETURN_IF_FAILED(settings.SetString(kAccountIdValue, account.id));

  for (const OfferValues& offer : {kGuaranteeOfferValues, kSafeSearchOfferValues}) {
    TRACE_IF_FAILED(settings.SetDword(offer.postponeCount, 0));
    TRACE_IF_FAILED(settings.SetQword(offer.reminderTime, 0));
  }
  TRACE_IF_FAILED(settings.SetDword(kSafeSearchOfferValues.status, 0));
  return S_OK;
}

HRESULT GetStoredAccount(Account& account) noexcept {
  account = {};
  CHVQSettingsHelper settings;
  RETURN_IF_FAILED(Open(settings));
  settings.GetString(kAccountIdValue, account.id);
  settings.GetString(kAccountEmailValue, account.email);
  return S_OK;
}

HRESULT AccountMatches(bool& matches) noexcept {
  matches = true;
  Account stored;
  RETURN_IF_FAILED(GetStoredAccount(stored));
  if (stored.id.empty()) return S_OK;

  const ProductAccount product = GetSignedInAccount();
  const AccountMatch match = CompareAccounts(stored, product);
  if (match == AccountMatch::kSameWithNewEmail) SetStoredEmail(product.email);
  matches = match != AccountMatch::kDifferent;
  return S_OK;
}

HRESULT GetOfferAnswers(BGXOfferFacts& facts) noexcept {
  CHVQSettingsHelper settings;
  RETURN_IF_FAILED(Open(settings));
  facts.feature = BGXFeatureState{DwordOrZero(settings, kFeatureStateValue)};
  facts.offer = PostponementOf(settings, kGuaranteeOfferValues);
  facts.safeSearchOffer = PostponementOf(settings, kSafeSearchOfferValues);
  facts.safeSearchDeclined = DwordOrZero(settings, kSafeSearchOfferValues.status) == kDeclined;
  return S_OK;
}

HRESULT SetValueDeclined(const OfferValues& offer) noexcept {
  CHVQSettingsHelper settings;
  RETURN_IF_FAILED(Open(settings));
  RETURN_HR(settings.SetDword(offer.status, kDeclined));
}

HRESULT PostponeOffer(const OfferValues& offer) noexcept {
  CHVQSettingsHelper settings;
  RETURN_IF_FAILED(Open(settings));
  RETURN_IF_FAILED(settings.SetQword(offer.reminderTime, Now() + kSecondsPerDay));
  RETURN_HR(settings.SetDword(offer.postponeCount, DwordOrZero(settings, offer.postponeCount) + 1));
}

bool IsSiteExcluded(const std::wstring& domain) noexcept {
  CSettingsHelper settings;
  std::vector<std::wstring> excluded;
  return !domain.empty() && SUCCEEDED(settings.Initialize()) &&
         SUCCEEDED(settings.EnumValueNames(kExclusionKey, excluded)) &&
         std::ranges::find(excluded, domain) != excluded.end();
}

HRESULT ExcludeSite(const std::wstring& domain) noexcept {
  RETURN_HR_IF(E_FAIL, domain.empty());
  CSettingsHelper settings;
  RETURN_IF_FAILED(settings.Initialize());
  RETURN_HR(settings.SetString(kExclusionKey, domain, L""));
}

}  // namespace vo
