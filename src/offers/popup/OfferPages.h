// The pages of the offer pop-up, and the way from one to the next.
#pragma once

#include <optional>
#include <string_view>

#include "offers/pacing/OfferRules.h"
#include "sdk/host/BrowserType.h"

namespace vo {

// What the user can press.
enum class OfferAction {
  kAcceptSearchBox,
  kDeclineSearchBox,
  kAcceptDefaultSearch,
  kDeclineDefaultSearch,
  kSkipAll,
  kAcceptHomePage,
  kDeclineHomePage,
  kAcceptChromeExtensions,
  kDeclineChromeExtensions,
  kOpenPrivacyStatement,
  kOpenLicenceAgreement,
};

// An id only has to begin with the action's name, so that several pages can each have the element.
// Links, and the refusal of the search box, answer to any event; all else only to a button click.
[[nodiscard]] std::optional<OfferAction> ActionOf(std::wstring_view elementId,
                                                  bool isButtonClick) noexcept;

// A page is told by the value of the document's "page" attribute. Null for none.
[[nodiscard]] const wchar_t* FirstOfferPage(OfferFlags offers, BrowserType browser) noexcept;
[[nodiscard]] const wchar_t* OfferPageAfter(OfferAction action, OfferFlags offers,
                                            BrowserType browser) noexcept;

}  // namespace vo
