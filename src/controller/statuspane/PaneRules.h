// What the status pane shows for a rating. Needs nothing of Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "sdk/RatingState.h"

namespace vo {

// A suspect form says nothing about the site, so the pane shows what the site is rated without it.
[[nodiscard]] RatingState PaneStateFor(RatingState state) noexcept;

// The colour of the content area.
[[nodiscard]] const wchar_t* PaneClassForState(RatingState state) noexcept;

struct PaneSections {
  bool description = false;
  bool threats = false;
  bool fullReport = false;

  bool operator==(const PaneSections&) const = default;
};

[[nodiscard]] PaneSections SectionsForState(RatingState state) noexcept;

// Fraud is about one page, whose site has neither counts of threats nor a report.
[[nodiscard]] bool IsFraudState(RatingState state) noexcept;

// There can be no report on a page of this computer.
[[nodiscard]] bool IsLocalPage(std::wstring_view url) noexcept;

struct ThreatCounts {
  uint32_t computer = 0;
  uint32_t identity = 0;
  uint32_t annoyance = 0;
};

// String ids.
enum class ThreatLabel : uint32_t {
  kAnnoyances = 5510,
  kComputerThreats = 5511,
  kIdentityThreats = 5512,
  kAttacks = 5518,
};

struct ThreatRow {
  ThreatLabel label;
  uint64_t count;

  bool operator==(const ThreatRow&) const = default;
};

// The rows of the threat table, from the first on, given what is known about the site and about
// attacks from the page.
[[nodiscard]] std::vector<ThreatRow> ThreatRowsFor(RatingState state,
                                                   std::optional<ThreatCounts> site,
                                                   std::optional<uint32_t> attacks);

// Whether the table shows zeros, whatever has been counted.
[[nodiscard]] bool IsThreatFree(RatingState state) noexcept;

}  // namespace vo
