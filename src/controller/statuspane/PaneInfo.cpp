/*
 * Builds the table of what the pane says in each state, from a constant list that pairs a state
 * with string ids and two help topics. LoadPaneTable walks the list, TextsOf swaps in other ids
 * where the standalone product differs, and LoadTexts turns the ids into strings. The page URL and
 * details stay empty here and are filled in when a state is set.
 */
#include "controller/statuspane/PaneInfo.h"

#include "controller/statuspane/PaneStrings.h"
#include "runtime/resources/LocalizedResources.h"

namespace vo {
namespace {

using enum PaneString;

struct HelpTopics {
  const wchar_t* standalone;
  const wchar_t* suite;
};

// kNone marks a text that the state lacks. kCautionTexts, for one, gives only a rating, so its
// description is loaded as an empty string.
struct Texts {
  PaneString rating;
  PaneString description = kNone;
  PaneString errorButton = kNone;
};

struct Row {
  RatingState state;
  Texts texts;
  HelpTopics help;
};

constexpr Texts kSafeTexts{kSafe, kAboutSafe};
constexpr Texts kAuthenticatedTexts{kAuthenticated, kAboutAuthenticated};
constexpr Texts kCautionTexts{kCaution};
constexpr Texts kPageBadTexts{kUnsafe, kAboutPageBad};
constexpr Texts kAttackTexts{kUnsafe, kAboutAttack};
constexpr Texts kAttackStoppedTexts{kUnsafe, kAboutAttackStopped};

constexpr HelpTopics kSafeHelp{L"KVNS_Site_OK", L"Toolbar_OK"};
constexpr HelpTopics kShopHelp{L"KVNS_Site_Shop", L"TOMN_Identity_Protection_safe_site_VJ"};
constexpr HelpTopics kRiskHelp{L"KVNS_Risk_Detected", L"TOMN_Identity_Protection_risk_detected_VJ"};
constexpr HelpTopics kAttackHelp{L"KVNS_Site_Unsafe", L"Unsafe_Site_BrowserWarn_ZUK"};

// Each state may appear once: emplace keeps the first entry for a key, so a second one would be
// dropped without notice. A state left out has no row in the table, and GetPaneInfo answers null
// for it.
constexpr Row kRows[] = {
    {kRatingSafe, kSafeTexts, kSafeHelp},
    {kRatingWebProtected, {kSafe, kAboutProtected}, kSafeHelp},
    {kRatingUntested,
     {kUntested, kAboutUntested},
     {L"KVNS_Site_Untested", L"TOMN_Identity_Protection_unknown_site_VJ"}},
    {kRatingAuthenticated, kAuthenticatedTexts, {L"KVNS_Site_Trusted", L"Toolbar_trusted"}},
    {kRatingSecured, kAuthenticatedTexts, {L"KVNS_Secured", L"Talvor_Secured_OXA"}},
    {kRatingShopSafeReserved, kSafeTexts, kShopHelp},
    {kRatingShopSafe, kSafeTexts, kShopHelp},
    {kRatingCaution, kCautionTexts, {L"KVNS_Caution", L"TOMN_ID_browse_with_caution_VJ"}},
    {kRatingRiskDetected, kCautionTexts, kRiskHelp},
    {kRatingSuspicious,
     {kSuspicious, kAboutSuspicious},
     {L"KVNS_Site_Suspicious", L"Toolbar_suspicious"}},
    {kRatingKnownBad, {kFraud, kAboutFraud}, {L"KVNS_Fraud", L"Toolbar_bad"}},
    {kRatingPageBad,
     kPageBadTexts,
     {L"KVNS_Site_Unsafe", L"TOMN_Identity_Protection_unsafe_site_VJ"}},
    {kRatingPageBadShop, kPageBadTexts, kRiskHelp},
    {kRatingShopRisk, kCautionTexts, kRiskHelp},
    {kRatingBrowserBad, kAttackTexts, kAttackHelp},
    {kRatingBrowserBadShopBad,
     kAttackTexts,
     {L"KVNS_Unsafe_Site_BrowserBad", L"Unsafe_Site_BrowserBad_ShopBad_ZUK"}},
    {kRatingBrowserWarn, kAttackStoppedTexts, kAttackHelp},
    {kRatingBrowserWarnShopBad,
     kAttackStoppedTexts,
     {L"KVNS_Unsafe_Site_BrowserWarn", L"Unsafe_Site_BrowserWarn_ShopBad_ZUK"}},
    {kRatingSafeUnrated, {kUnrated, kAboutUnrated}, {L"Toolbar_OK", L"Toolbar_OK"}},
    {kRatingProtectionOff, {kOff, kAboutOff}, {L"Toolbar_ZPF_off", L"Toolbar_ZPF_off"}},
    {kRatingEngineError,
     {kError, kAboutError, kTroubleshoot},
     {L"KVNS_Error", L"toolbar_engine_error"}},
};

// Two states differ in the standalone product. Protection off gains a button there, while engine
// error loses its own, because the texts returned for it name no errorButton.
Texts TextsOf(const Row& row, bool standalone) noexcept {
  if (standalone && row.state == kRatingProtectionOff)
    return {kOff, kAboutOffStandalone, kTurnOnStandalone};
  if (standalone && row.state == kRatingEngineError) return {kError, kAboutErrorStandalone};
  return row.texts;
}

std::wstring Load(PaneString id) { return id == kNone ? L"" : LoadResourceString(id); }

PaneInfo LoadTexts(const Row& row, bool standalone) {
  const Texts texts = TextsOf(row, standalone);
  PaneInfo info;
  info.state = row.state;
  info.caption = Load(kCaption);
  info.ratingText = Load(texts.rating);
  info.description = Load(texts.description);
  info.errorButtonText = Load(texts.errorButton);
  // The button and the report link exclude each other. Engine error outside standalone gets the
  // kTroubleshoot button and no report text; a state without a button gets the report text, which
  // WritePane may still hide.
  if (info.errorButtonText.empty()) info.fullReportText = Load(kFullReport);
  info.helpText = Load(kHelp);
  // The topic goes with the link's text: if that text is empty, the topic stays empty too, and
  // OpenHelp then refuses, also for F1.
  if (!info.helpText.empty()) info.helpTopic = standalone ? row.help.standalone : row.help.suite;
  return info;
}

}  // namespace

PaneTable LoadPaneTable(bool standalone) {
  PaneTable table;
  for (const Row& row : kRows) table.emplace(row.state, LoadTexts(row, standalone));
  return table;
}

}  // namespace vo
