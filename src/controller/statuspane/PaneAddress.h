#pragma once

#include <string>

#include "controller/navigation/UriParser.h"
#include "controller/statuspane/PaneInfo.h"
#include "sdk/host/BrowserWindow.h"
#include "support/Bstr.h"

namespace vo {

// Finds out which site the status pane speaks of.
class CPaneAddress {
 public:
  // The host name that was rated, or else the address of the page; never that of a block page.
  // Empty when neither is known.
  [[nodiscard]] std::wstring Find(IBrowserWindow& browser, const PaneInfo& row);

 private:
  [[nodiscard]] std::wstring RatedHostName(IBrowserWindow& browser, ISiteRatingInfo* info);
  HRESULT ToDisplayForm(std::wstring& hostName);
  [[nodiscard]] bool IsBlockPage(IBrowserWindow& browser, std::wstring_view address) noexcept;

  Bstr m_blockPageBaseUrl;
  CUriParser m_parser;
};

}  // namespace vo
