/*
 * Turns the name of a rating into a ready-made verdict by looking it up in a fixed table. Names
 * must match exactly, including case, and an unknown one gives an empty optional.
 */
#include "platform/host/web/Verdict.h"

#include <map>

namespace vo::standin {

std::optional<Verdict> FindVerdict(std::string_view name) {
  constexpr uint32_t kBoth = kCategorySecurity | kCategoryShopping;
  constexpr uint32_t kEngineFailureEvent = 11003;
  // Built on the first call and shared by all later ones; the keys are views of literals, which
  // last as long as the program. A field that an entry does not name keeps the default from
  // Verdict. Thus "risk" and "shop-risk" have the same level and shopLevel, but "shop-risk" leaves
  // siteLevel safe and sets only the shopping flag.
  static const std::map<std::string_view, Verdict> verdicts = {
      {"safe", {.siteLevel = kLevelSafe}},
      {"safe-shop", {.flagsA = kBoth, .siteLevel = kLevelSafe, .shopLevel = kLevelSafe}},
      {"authenticated", {.level = kLevelTrusted, .flagsB = kCheckAuthentication}},
      {"secured", {.level = kLevelTrusted, .siteLevel = kLevelTrusted}},
      {"untested", {.level = kLevelUnknown, .siteLevel = kLevelUnknown}},
      {"unrated", {.level = kLevelUnrated}},
      {"engine-error", {.level = kLevelEngineError, .errorEventId = kEngineFailureEvent}},
      {"caution", {.level = kLevelCaution, .siteLevel = kLevelCaution, .threats = {0, 0, 2}}},
      {"risk",
       {.level = kLevelCaution,
        .flagsA = kBoth,
        .siteLevel = kLevelCaution,
        .shopLevel = kLevelCaution}},
      {"shop-risk",
       {.level = kLevelCaution,
        .flagsA = kCategoryShopping,
        .siteLevel = kLevelSafe,
        .shopLevel = kLevelCaution}},
      {"suspicious",
       {.level = kLevelSuspicious, .flagsB = kCheckFraud, .fraudLevel = kLevelSuspicious}},
      {"known-bad", {.level = kLevelKnownBad, .flagsB = kCheckFraud, .fraudLevel = kLevelKnownBad}},
      {"page-bad",
       {.level = kLevelSuspicious, .siteLevel = kLevelSuspicious, .threats = {3, 1, 0}}},
      {"pii-form",
       {.level = kLevelSuspicious,
        .flagsB = kCheckPiiForm,
        .piiLevel = kLevelSuspicious,
        .piiReason = kPiiSiteNew | kPiiPopularityLow}},
      {"browser-warning",
       {.level = kLevelSuspicious,
        .flagsB = kCheckBrowserAttack,
        .attackLevel = kLevelSuspicious,
        .attacks = 1}},
      {"browser-attack",
       {.level = kLevelKnownBad,
        .flagsB = kCheckBrowserAttack,
        .attackLevel = kLevelKnownBad,
        .attacks = 1}},
  };
  const auto found = verdicts.find(name);
  // The caller gets a copy and may change it without touching the table.
  return found == verdicts.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace vo::standin
