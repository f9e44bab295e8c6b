#include "controller/blocking/BlockState.h"

#include "controller/blocking/BlockPages.h"
#include "runtime/WebAddresses.h"
#include "support/Text.h"

namespace vo {

void CBlockState::Begin(RatingState rating, std::wstring blockedUrl,
                        uint32_t navigationIndex) noexcept {
  m_pageName = BlockPageFor(rating);
  m_rating = rating;
  m_blockedUrl = std::move(blockedUrl);
  m_navigationIndex = navigationIndex;
  m_leavingIndex.reset();
  m_phase = Phase::kPending;
  m_confirmationPending = false;
}

void CBlockState::OnBlockPageFilled() noexcept {
  m_phase = Phase::kShown;
  m_filled = true;
}

void CBlockState::OnOrdinaryNavigation(uint32_t navigationIndex) noexcept {
  if (IsShown()) m_leavingIndex = navigationIndex;

  // The blocked page's own redirects and frames still arrive under the block's index.
  if (!IsPending() || WasDecidedIn(navigationIndex)) return;
  m_phase = Phase::kNone;
  m_confirmationPending = false;
}

void CBlockState::OnOrdinaryPage() noexcept {
  if (!IsPending()) m_phase = Phase::kNone;
}

bool CBlockState::IsConfirmationUrl(std::wstring_view url) const noexcept {
  return m_confirmationPending && StartsWithNoCase(url, kBlankPageUrl);
}

void CBlockState::OnConfirmationShown() noexcept {
  m_phase = Phase::kAsked;
  m_confirmationPending = false;
}

void CBlockState::SetConfirmed(bool viewAnyway) noexcept {
  m_phase = viewAnyway ? Phase::kShown : Phase::kAsked;
}

bool CBlockState::IsUnderBaseUrl(std::wstring_view url) const noexcept {
  return !m_baseUrl.empty() && StartsWithNoCase(url, m_baseUrl);
}

bool CBlockState::IsBlockPageUrl(std::wstring_view url) const noexcept {
  return IsUnderBaseUrl(url) && MentionsBlockPage(url);
}

bool CBlockState::IsChosenBlockPageUrl(std::wstring_view url) const noexcept {
  return IsPending() && IsUnderBaseUrl(url) && ContainsNoCase(url, m_pageName);
}

bool CBlockState::IsCancelledNavigationPageUrl(std::wstring_view url) const noexcept {
  return !m_blockedUrl.empty() && StartsWithNoCase(url, L"res:") &&
         ContainsNoCase(url, L"navcancl.htm");
}

bool CBlockState::IsViewAnywayUrl(std::wstring_view url, BrowserType browser) const noexcept {
  return IsShown() && !m_blockedUrl.empty() &&
         StartsWithNoCase(url, browser == kBrowserTypeChrome ? ViewOf(kChromeViewAnywayUrl)
                                                             : ViewOf(kViewAnywayUrl));
}

bool IsDetailedReportUrl(std::wstring_view url) noexcept {
  return StartsWithNoCase(url, kDetailedReportUrl);
}

std::wstring_view DetailedReportTarget(std::wstring_view url) noexcept {
  const size_t mark = url.find(L'#');
  return mark == std::wstring_view::npos ? url : url.substr(mark + 1);
}

}  // namespace vo
