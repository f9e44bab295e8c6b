#pragma once

#include <map>
#include <string>

#include "controller/display/StateRecord.h"

namespace vo {

// What the status pane says in one state. An empty text is one that the state does not have. A
// plain record, since nothing but the pane makes, reads or writes one: no other module sees it.
struct PaneInfo {
  RatingState state = kRatingEngineError;
  std::wstring caption;
  std::wstring ratingText;
  std::wstring description;
  std::wstring errorButtonText;
  std::wstring fullReportText;
  std::wstring helpText;
  std::wstring helpTopic;

  // About the page that the state was last shown for.
  std::wstring pageUrl;
  RatingDetails details;
};

using PaneTable = std::map<RatingState, PaneInfo>;

// A row for every state that PaneStateFor can answer. `standalone` is for the product that is only
// the password manager, which has help topics and remedies of its own.
[[nodiscard]] PaneTable LoadPaneTable(bool standalone);

}  // namespace vo
