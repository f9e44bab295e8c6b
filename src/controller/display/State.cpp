/*
 * Turns a rating into what the toolbar shows for it. The table kRows gives the look of each
 * rating, LoadRatingStates makes one CState from each row, and the number of a rating is then its
 * index in the result. Update swaps in a changed copy of the look, and ApplyToToolbar writes the
 * current look into a toolbar document. The order of the rows is what ties a rating to its look,
 * so it is checked at compile time.
 */
#include "controller/display/State.h"

#include <iterator>

#include "runtime/Failure.h"
#include "runtime/host/ToolbarElements.h"

namespace vo {
namespace {

constexpr wchar_t kRatingPaneUrl[] = L"res://SiteRatingPane.html";

// These names end up in two places: ApplyToToolbar writes the same string as the voRating
// attribute of the status button and as the default_icon of the browser action.
constexpr wchar_t kGreen[] = L"voTB_Status_Green";
constexpr wchar_t kGray[] = L"voTB_Status_Gray";
constexpr wchar_t kAuthenticated[] = L"voTB_Status_TAuth";
constexpr wchar_t kSecured[] = L"voTB_Status_TSecured";
constexpr wchar_t kWarn[] = L"voTB_Status_Warn";
constexpr wchar_t kRed[] = L"voTB_Status_Red";
constexpr wchar_t kBadShop[] = L"voTB_Status_PageBadShopBad";

enum StringId : UINT {
  kTextSafe = 5551,
  kTextUnsafe = 5553,
  kTextSecured = 5554,
  kTextCaution = 5555,
  kTextUnknown = 5556,

  kTipSafe = 6000,
  kTipAuthenticated = 6001,
  kTipSuspicious = 6002,
  kTipFraud = 6003,
  kTipOff = 6004,
  kTipError = 6005,
  kTipShopChecked = 6007,
  kTipShopSafe = 6008,
  kTipCaution = 6009,
  kTipRisk = 6010,
  kTipPageBad = 6011,
  kTipShopBad = 6012,
  kTipShopRisk = 6013,
  kTipProtected = 6014,
  kTipUntested = 6015,
  kTipAttack = 6016,
  kTipAttackStopped = 6017,
  kTipAttackStoppedShop = 6018,
  kTipAttackShop = 6019,
  kTipSecured = 6020,
};

// The state repeats the row's index so that HasEveryStateInOrder can check it; LoadRatingStates
// passes on the source alone.
struct Row {
  RatingState state;
  StateDisplaySource source;
};

// The rows of class kBadShop carry the safe text; the toolbar documents show words of their own.
constexpr Row kRows[] = {
    {kRatingSafe, {kGreen, kTextSafe, kTipSafe, L"Toolbar_OK"}},
    {kRatingWebProtected, {kGreen, kTextSafe, kTipProtected, L"Toolbar_OK"}},
    {kRatingUntested,
     {kGray, kTextUnknown, kTipUntested, L"TOMN_Identity_Protection_unknown_site_VJ"}},
    {kRatingAuthenticated, {kAuthenticated, kTextSafe, kTipAuthenticated, L"Toolbar_trusted"}},
    {kRatingSecured, {kSecured, kTextSecured, kTipSecured, L"Toolbar_trusted"}},
    {kRatingShopSafeReserved,
     {kGreen, kTextSafe, kTipShopChecked, L"TOMN_Identity_Protection_safe_site_VJ"}},
    {kRatingShopSafe, {kGreen, kTextSafe, kTipShopSafe, L"TOMN_Identity_Protection_safe_site_VJ"}},
    {kRatingCaution, {kWarn, kTextCaution, kTipCaution, L"TOMN_ID_browse_with_caution_VJ"}},
    {kRatingRiskDetected,
     {kWarn, kTextCaution, kTipRisk, L"TOMN_Identity_Protection_risk_detected_VJ"}},
    {kRatingSuspicious, {kRed, kTextUnsafe, kTipSuspicious, L"Toolbar_suspicious"}},
    {kRatingKnownBad, {kRed, kTextUnsafe, kTipFraud, L"Toolbar_bad"}},
    {kRatingPageBad, {kRed, kTextUnsafe, kTipPageBad, L"TOMN_Identity_Protection_unsafe_site_VJ"}},
    {kRatingPageBadShop,
     {kRed, kTextUnsafe, kTipShopBad, L"TOMN_Identity_Protection_risk_detected_VJ"}},
    {kRatingPIIFormSuspicious, {kWarn, kTextCaution, kTipSafe, L"Toolbar_OK"}},
    {kRatingPIIFormSuspiciousShop,
     {kWarn, kTextCaution, kTipShopBad, L"TOMN_ID_browse_with_caution_VJ"}},
    {kRatingShopRisk,
     {kWarn, kTextCaution, kTipShopRisk, L"TOMN_Identity_Protection_risk_detected_VJ"}},
    {kRatingBrowserBad, {kRed, kTextUnsafe, kTipAttack, L"Unsafe_Site_BrowserWarn_ZUK"}},
    {kRatingBrowserBadShopBad,
     {kBadShop, kTextSafe, kTipAttackShop, L"Unsafe_Site_BrowserBad_ShopBad_ZUK"}},
    {kRatingBrowserWarn, {kRed, kTextUnsafe, kTipAttackStopped, L"Unsafe_Site_BrowserWarn_ZUK"}},
    {kRatingBrowserWarnShopBad,
     {kBadShop, kTextSafe, kTipAttackStoppedShop, L"Unsafe_Site_BrowserWarn_ShopBad_ZUK"}},
    {kRatingSafeUnrated, {kGreen, kTextSafe, kTipSafe, L"Toolbar_OK"}},
    {kRatingProtectionOff, {kGray, kTextUnknown, kTipOff, L"Toolbar_ZPF_off"}},
    {kRatingEngineError, {kGray, kTextUnknown, kTipError, L"toolbar_engine_error"}},
};

// Row n must hold the rating whose number is n, and no rating may lack a row. With the first two
// rows swapped, row 0 would hold 1 where 0 is expected, and the check fails. With the last of the
// 23 rows gone, each comparison passes but the count ends at 22, and the final test fails. A new
// rating therefore needs its row at the matching place.
consteval bool HasEveryStateInOrder() {
  uint32_t expected = 0;
  for (const Row& row : kRows) {
    if (static_cast<uint32_t>(row.state) != expected++) return false;
  }
  return expected == kRatingStateCount;
}
static_assert(HasEveryStateInOrder());

// Null for the kind that changes nothing.
const wchar_t* ClassOfKind(ToolbarStatusKind kind) noexcept {
  switch (kind) {
    case kStatusUnchanged: return nullptr;
    case kStatusGreen: return kGreen;
    case kStatusAuthenticated: return kAuthenticated;
    case kStatusRed: return kRed;
    case kStatusGray: return kGray;
  }
  return L"";
}

void WriteTexts(IToolbarDocument* document, IToolbarElement* statusBar,
                const StateDisplay& display) noexcept {
  // Set beforehand, so that a query that fails without writing a value leaves the document to be
  // treated as HTML.
  ToolbarFormFactor formFactor = kFormFactorHtml;
  TRACE_IF_FAILED(document->GetFormFactor(&formFactor));
  if (formFactor == kFormFactorHtml) {
    TRACE_IF_FAILED(statusBar->SetAttribute(L"title", display.tooltip.c_str()));
  } else if (formFactor != kFormFactorXul) {
    // A document of any other form factor gets neither tooltip nor label; ApplyToToolbar still
    // sets its rating class afterwards.
    return;
  } else if (const auto tooltip = FindToolbarElement(document, L"voTB_MenuButtonTooltip")) {
    TRACE_IF_FAILED(tooltip->SetAttribute(L"value", display.tooltip.c_str()));
  }

  // Reached for HTML and for XUL, even when the XUL tooltip element was not found: a missing
  // element costs just its own text.
  if (const auto label = FindToolbarElement(document, L"voTB_StatusText_2")) {
    TRACE_IF_FAILED(label->SetText(display.statusText.c_str()));
  }
}

}  // namespace

// Every state starts out with the same pane address, and Update can give it one of its own. The
// methods use m_display without a null check, which relies on its being filled here.
CState::CState(const StateDisplaySource& source)
    : m_display{std::make_shared<StateDisplay>(LoadStateDisplay(source, kRatingPaneUrl))} {}

// The changes are made to a copy, which takes the place of the old look in the last step. Copies
// of this CState made earlier go on showing the old look, and an allocation that throws on the way
// leaves the present one whole. For example, kStatusRed with a pane address and two nulls changes
// the class and the address, and keeps the status text and the help topic.
void CState::Update(ToolbarStatusKind kind, const wchar_t* statusText, const wchar_t* paneUrl,
                    const wchar_t* helpTopic) {
  auto display = std::make_shared<StateDisplay>(*m_display);
  if (const wchar_t* statusClass = ClassOfKind(kind)) display->statusClass = statusClass;
  if (statusText) display->statusText = statusText;
  if (paneUrl) display->paneUrl = paneUrl;
  if (helpTopic) display->helpTopic = helpTopic;
  m_display = std::move(display);
}

HRESULT CState::ApplyToToolbar(IToolbarDocument* document) const noexcept {
  RETURN_HR_IF(E_FAIL, !document);

  // The browser action is optional: without it the status button is still written, and the result
  // does not depend on it.
  if (const auto action = FindToolbarElement(document, kBrowserActionElement)) {
    TRACE_IF_FAILED(action->SetAttribute(L"default_title", m_display->tooltip.c_str()));
    TRACE_IF_FAILED(action->SetAttribute(L"default_icon", m_display->statusClass.c_str()));
    TRACE_IF_FAILED(action->Refresh());
  }

  const auto statusBar = FindToolbarElement(document, kStatusBarElement);
  // The one failure a caller sees once it has passed a document. CStateMgr::Show then records that
  // nothing is shown, so a later post of the same rating is written again. Writes that fail
  // further down are traced and still end in S_OK.
  if (!statusBar) {
    TraceInfo(L"The toolbar has no status button");
    return E_FAIL;
  }
  WriteTexts(document, statusBar.Get(), *m_display);
  TRACE_IF_FAILED(statusBar->SetAttribute(L"voRating", m_display->statusClass.c_str()));
  TRACE_IF_FAILED(statusBar->Refresh());
  return S_OK;
}

// Must keep the order of kRows, since CStateMgr indexes the result by rating.
std::vector<CState> LoadRatingStates() {
  std::vector<CState> states;
  states.reserve(std::size(kRows));
  for (const Row& row : kRows) states.emplace_back(row.source);
  return states;
}

}  // namespace vo
