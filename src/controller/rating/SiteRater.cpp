#include "controller/rating/SiteRater.h"

#include "runtime/Failure.h"
#include "runtime/product/ProductInfo.h"

namespace vo {
namespace {

// A read that fails leaves the default, whatever it wrote.
template <class Source>
void ReadNumber(Source& source, HRESULT (Source::*read)(uint32_t*) noexcept, uint32_t& number) {
  uint32_t answer = number;
  if (SUCCEEDED(TRACE_IF_FAILED((source.*read)(&answer)))) number = answer;
}

}  // namespace

HRESULT CSiteRater::ComputeRating(MappedRating& rating) {
  rating = {kRatingSafe};
  const Protection protection{.webProtection = m_settings.IsWebProtectionEnabled(),
                              .safeBrowse = m_settings.IsSafeBrowseEnabled()};
  if (!protection.webProtection && !protection.safeBrowse) {
    rating.state = kRatingProtectionOff;
    return S_OK;
  }

  ComPtr<ISiteRating> siteRating;
  const HRESULT lookup = m_window.siteInfo->GetSiteRating(siteRating.Put());
  if (lookup != S_OK || !siteRating) RETURN_HR(lookup);

  const Verdict verdict = ReadVerdict(*siteRating);
  rating = MapRating(verdict, protection, m_window.Browser());
  TraceInfo(L"Window {} is rated {}: level {}, flags {:#x}", m_window.id,
            static_cast<uint32_t>(rating.state), verdict.level, verdict.flagsA);
  return S_OK;
}

SubRating<IPIIReason> CSiteRater::GetPiiReason() const noexcept {
  const SubRating<IOrvBase> form = GetSubRating(kCategorySecurity, kCheckPiiForm);
  return {form.level, Query<IPIIReason>(form.detail)};
}

HRESULT CSiteRater::KeepPiiReason(RatingState state) noexcept {
  if (!IsPiiRating(state)) return S_OK;
  // Also when there is none: an earlier page's reason would be shown and remembered for this one.
  m_piiReason = GetPiiReason().detail;
  RETURN_HR_IF(E_FAIL, !m_piiReason);
  return S_OK;
}

SubRating<IOrvBase> CSiteRater::GetSubRating(uint32_t category, uint32_t kind) const noexcept {
  SubRating<IOrvBase> result;
  ComPtr<ISubRatingItem> item;
  if (TRACE_IF_FAILED(m_window.siteInfo->GetSubRatingItem(category, kind, item.Put())) == S_OK &&
      item) {
    ReadNumber(*item, &ISubRatingItem::GetLevel, result.level);
    TRACE_IF_FAILED(item->GetDetailItem(result.detail.Put()));
  }
  return result;
}

Verdict CSiteRater::ReadVerdict(ISiteRating& rating) const noexcept {
  Verdict verdict;
  ReadNumber(rating, &ISiteRating::GetLevel, verdict.level);
  ReadNumber(rating, &ISiteRating::GetFlagsA, verdict.flagsA);
  ReadNumber(rating, &ISiteRating::GetFlagsB, verdict.flagsB);
  if (DependsOnChecks(verdict.level)) {
    verdict.fraudLevel = GetSubRating(kCategorySecurity, kCheckFraud).level;
    verdict.siteLevel = GetSubRating(kCategorySecurity, kCheckSiteReputation).level;
    verdict.shopLevel = GetSubRating(kCategoryShopping, kCheckShop).level;
  }
  return verdict;
}

RatingDetails CSiteRater::ReadDetails(uint32_t wanted) const {
  RatingDetails details;
  if (wanted & kDetailInfo) {
    details.info =
        Query<ISiteRatingInfo>(GetSubRating(kCategorySecurity, kCheckSiteReputation).detail);
  }
  if (wanted & kDetailShop) {
    details.details = Query<ISiteRatingDetails>(GetSubRating(kCategoryShopping, kCheckShop).detail);
  }
  if ((wanted & kDetailPageItem) && !IsStandaloneKeyvane()) {
    details.item =
        Query<INotifyEventItem>(GetSubRating(kCategorySecurity, kCheckBrowserAttack).detail);
  }
  if (wanted & kDetailPiiReason) details.piiReason = GetPiiReason().detail;
  return details;
}

}  // namespace vo
