#include "guarantee/toolbar/ButtonTitle.h"

#include "guarantee/state/BGXState.h"
#include "guarantee/state/StoredValues.h"
#include "runtime/Failure.h"
#include "runtime/resources/LocalizedResources.h"
#include "support/ComPtr.h"
#include "support/Text.h"

namespace vo {
namespace {

enum class TitleString : UINT {
  kSiteNotEligible = 6205,
  kSiteEligible = 6206,
  kOtherAccount = 6207,  // Takes the stored e-mail.
  kEnabled = 6208,       // Takes "for" and the e-mail, or nothing.
};

std::wstring TitleFor(const ButtonTitleFacts& facts) {
  using enum TitleString;
  if (facts.accountMatches && !facts.featureEnabled) {
    return LoadResourceString(facts.site == kBGXSiteNotEligible ? kSiteNotEligible : kSiteEligible);
  }
  Account account;
  GetStoredAccount(account);
  if (!facts.accountMatches) {
    return FillTemplate(LoadResourceString(kOtherAccount), {account.email});
  }
  return FillTemplate(LoadResourceString(kEnabled),
                      {account.IsComplete() ? L"for " + account.email : L""});
}

}  // namespace

HRESULT SetButtonTitle(IToolbarDocument& toolbar, const ButtonTitleFacts& facts) {
  ComPtr<IToolbarElement> button;
  const HRESULT found = toolbar.GetElement(kGuaranteeButtonId, button.Put());
  RETURN_IF_FAILED(found);
  if (!button) {
    TraceWarning(L"The toolbar has no {}", kGuaranteeButtonId);
    return found;
  }
  RETURN_HR(button->SetAttribute(L"title", TitleFor(facts).c_str()));
}

}  // namespace vo
