#include "guarantee/state/Account.h"

#include "runtime/Failure.h"
#include "runtime/features/FeatureManager.h"

namespace vo {

AccountMatch CompareAccounts(const Account& stored, const ProductAccount& product) noexcept {
  using enum AccountMatch;
  if (stored.id.empty()) return kSame;
  if (product.id.empty()) {
    const bool agrees = product.signedIn || stored.email.empty() || stored.email == product.email;
    return agrees ? kSame : kDifferent;
  }
  if (stored.id != product.id) return kDifferent;
  const bool hasNewEmail =
      product.signedIn && !product.email.empty() && product.email != stored.email;
  return hasNewEmail ? kSameWithNewEmail : kSame;
}

ProductAccount GetSignedInAccount() noexcept {
  ProductAccount account;
  CHVQFeatureWrapper feature;
  if (FAILED(TRACE_IF_FAILED(OpenFeature(FEATID_Account, feature)))) return account;
  TRACE_IF_FAILED(GetFeatureTextProperty(feature, kAccountEmail, account.email));
  TRACE_IF_FAILED(GetFeatureBoolProperty(feature, kAccountSignedIn, account.signedIn));
  TRACE_IF_FAILED(GetFeatureTextProperty(feature, kAccountId, account.id));
  return account;
}

}  // namespace vo
