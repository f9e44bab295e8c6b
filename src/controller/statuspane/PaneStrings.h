/*
 * Names the string ids that the status pane loads; the numbers go to LoadResourceString, so they
 * have to agree with the string resources.
 */
#pragma once

#include <cstdint>

namespace vo {

enum class PaneString : uint32_t {
  // Means no text: Load in PaneInfo.cpp turns it into an empty string without a resource lookup.
  kNone = 0,

  kCaption = 5062,
  kTitle = 5506,
  kHelp = 5014,
  kFullReport = 5120,

  kSafe = 5063,
  kUntested = 5047,
  kAuthenticated = 5065,
  kCaution = 5123,
  kUnsafe = 5046,
  kFraud = 5067,
  kSuspicious = 5069,
  kUnrated = 5074,
  kOff = 5071,
  kError = 5078,

  kAboutSafe = 5064,
  kAboutProtected = 5099,
  kAboutUntested = 5053,
  kAboutAuthenticated = 5066,
  kAboutPageBad = 5056,
  kAboutFraud = 5068,
  kAboutSuspicious = 5070,
  kAboutAttack = 5087,
  kAboutAttackStopped = 5088,
  kAboutUnrated = 5075,
  kAboutOff = 5072,
  kAboutOffStandalone = 5702,
  kAboutError = 5079,
  kAboutErrorStandalone = 5127,

  kTurnOnWithPassword = 5073,
  kTurnOnStandalone = 5701,
  kTroubleshoot = 5080,
};

}  // namespace vo
