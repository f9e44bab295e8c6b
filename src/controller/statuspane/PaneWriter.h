#pragma once

#include <string>

#include "controller/statuspane/PaneInfo.h"
#include "sdk/html/Document.h"

namespace vo {

// What the pane's content depends on besides the rating.
struct PaneCircumstances {
  // A host name or an address; may be empty.
  std::wstring site;
  bool canReportSite = false;
  bool hasReportServer = false;
};

// Fills a freshly loaded pane. An element whose text is missing keeps what the document gave it.
void WritePane(IOrvHTMLDocument& document, const PaneInfo& row,
               const PaneCircumstances& circumstances);

}  // namespace vo
