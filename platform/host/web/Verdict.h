#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/host/RatingLevels.h"

namespace vo::standin {

// All that the engines would say about a page.
struct Verdict {
  uint32_t level = kLevelSafe;
  uint32_t flagsA = kCategorySecurity;
  uint32_t flagsB = kCheckSiteReputation;

  // The level of each check. One that has not run has no detail item.
  uint32_t fraudLevel = kLevelNotChecked;
  uint32_t siteLevel = kLevelNotChecked;
  uint32_t shopLevel = kLevelNotChecked;
  uint32_t attackLevel = kLevelNotChecked;
  uint32_t piiLevel = kLevelNotChecked;

  // Either, when empty, is the host of the page's address.
  std::wstring hostName{};
  std::wstring identifier{};
  std::array<uint32_t, 3> threats{};
  uint32_t attacks = 0;

  uint32_t piiReason = 0;
  std::wstring piiReferer{};
  std::wstring piiPolicy{};
  std::wstring piiFields{};
  bool piiFlagA = false;
  bool piiFlagB = false;

  // What IBGXState::GetRating answers.
  uint32_t guarantee = 0;

  // Not 0 for a verdict whose detail item is an engine's error event with this id.
  uint32_t errorEventId = 0;

  // The address that earned the verdict, when it is not the page's own.
  std::wstring culpritUrl{};

  // The page counts as untested until it has loaded; then the rating changes.
  bool late = false;
};

// The usual verdicts, by the names that the verdict file uses:
//   safe  safe-shop  authenticated  secured  untested  unrated  engine-error  caution  risk
//   shop-risk  suspicious  known-bad  page-bad  pii-form  browser-warning  browser-attack
[[nodiscard]] std::optional<Verdict> FindVerdict(std::string_view name);

// For a name that is known to be one of them.
[[nodiscard]] inline Verdict VerdictNamed(std::string_view name) {
  return FindVerdict(name).value();
}

}  // namespace vo::standin
