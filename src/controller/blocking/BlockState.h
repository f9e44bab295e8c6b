#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/RatingState.h"
#include "sdk/host/BrowserType.h"

namespace vo {

// The window's latest block, and which addresses are the product's own because of it.
//
// A block is pending from the decision until its page has been filled, and then shown until another
// page takes the tab. Any site can navigate to the addresses of the block page's links; they count
// only while the block page is shown, when no site is there to do so, and not in a navigation that
// began with a site's address.
class CBlockState {
 public:
  // What the address of every block page begins with in this browser.
  void SetBaseUrl(std::wstring baseUrl) noexcept { m_baseUrl = std::move(baseUrl); }

  // Outlasts its block.
  [[nodiscard]] const std::wstring& BlockedUrl() const noexcept { return m_blockedUrl; }
  void NoteUnblockedThreat(std::wstring_view url) { m_blockedUrl = url; }

  // The page last chosen; null before the first block.
  [[nodiscard]] const wchar_t* PageName() const noexcept { return m_pageName; }
  // The rating of the latest block, which the toolbar shows only after a turn of the host's queue.
  [[nodiscard]] RatingState Rating() const noexcept { return m_rating; }

  [[nodiscard]] bool IsPending() const noexcept { return m_phase == Phase::kPending; }
  [[nodiscard]] bool IsShown() const noexcept { return m_phase == Phase::kShown; }
  [[nodiscard]] bool StandsForBlockedUrl() const noexcept {
    return m_phase != Phase::kNone && !m_blockedUrl.empty();
  }

  // For a rating that has a block page.
  void Begin(RatingState rating, std::wstring blockedUrl, uint32_t navigationIndex) noexcept;
  void OnBlockPageFilled() noexcept;

  // The tab sets out for an ordinary page, or has arrived at one.
  void OnOrdinaryNavigation(uint32_t navigationIndex) noexcept;
  void OnOrdinaryPage() noexcept;
  [[nodiscard]] bool IsBeingLeftIn(uint32_t navigationIndex) const noexcept {
    return IsShown() && m_leavingIndex == navigationIndex;
  }

  // Nothing more is rated in the navigation in which a block was decided.
  void HoldDecisionFor(uint32_t navigationIndex) noexcept { m_navigationIndex = navigationIndex; }
  [[nodiscard]] bool WasDecidedIn(uint32_t navigationIndex) const noexcept {
    return m_navigationIndex == navigationIndex;
  }

  // From the filling of a block page to the first attempt to leave it.
  [[nodiscard]] bool IsFilled() const noexcept { return m_filled; }
  void SetFilled(bool filled) noexcept { m_filled = filled; }

  // Chrome without the extension's pages shows a blank page in place of a block page, and the user
  // is asked in a dialog. The blank page has no links: they count only while the user's answer is
  // to view the page.
  void ExpectConfirmation() noexcept { m_confirmationPending = true; }
  [[nodiscard]] bool IsConfirmationPending() const noexcept { return m_confirmationPending; }
  [[nodiscard]] bool IsConfirmationUrl(std::wstring_view url) const noexcept;
  void OnConfirmationShown() noexcept;
  void SetConfirmed(bool viewAnyway) noexcept;

  [[nodiscard]] bool IsUnderBaseUrl(std::wstring_view url) const noexcept;
  [[nodiscard]] bool IsBlockPageUrl(std::wstring_view url) const noexcept;
  [[nodiscard]] bool IsChosenBlockPageUrl(std::wstring_view url) const noexcept;
  [[nodiscard]] bool IsCancelledNavigationPageUrl(std::wstring_view url) const noexcept;
  [[nodiscard]] bool IsViewAnywayUrl(std::wstring_view url, BrowserType browser) const noexcept;

 private:
  enum class Phase { kNone, kPending, kAsked, kShown };

  std::wstring m_baseUrl;
  std::wstring m_blockedUrl;
  const wchar_t* m_pageName = nullptr;
  RatingState m_rating = kRatingSafe;
  std::optional<uint32_t> m_navigationIndex;
  std::optional<uint32_t> m_leavingIndex;
  Phase m_phase = Phase::kNone;
  bool m_filled = false;
  bool m_confirmationPending = false;
};

[[nodiscard]] bool IsDetailedReportUrl(std::wstring_view url) noexcept;

// The site that a detailed-report address names after its "#"; without one, the whole address.
[[nodiscard]] std::wstring_view DetailedReportTarget(std::wstring_view url) noexcept;

}  // namespace vo
