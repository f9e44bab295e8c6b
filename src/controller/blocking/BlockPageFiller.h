#pragma once

#include <string>

#include "controller/blocking/PageWriter.h"
#include "controller/instance/InstanceSettings.h"
#include "controller/instance/WindowServices.h"
#include "controller/navigation/DisplayUrl.h"
#include "controller/rating/SiteRater.h"

namespace vo {

// Writes what a block page has to say about one address into its document.
class CBlockPageFiller {
 public:
  CBlockPageFiller(const CWindowServices& window, CInstanceSettings& settings,
                   CDisplayUrlMaker& displayUrls, const CSiteRater& rater) noexcept
      : m_window{window}, m_settings{settings}, m_displayUrls{displayUrls}, m_rater{rater} {}

  // Chrome's block pages belong to the extension and arrive empty.
  HRESULT InjectChromeBlockPage(IBrowserDocument& document, const wchar_t* pageName) const;

  // Stops at the first element that the page should have and lacks. The document gets the machine's
  // id, so it must be known to be a block page.
  HRESULT FillBlockPage(IBrowserDocument& document, const std::wstring& blockedUrl) const;

  void FillSiteAgeView(IBrowserDocument& document) const noexcept;

 private:
  [[nodiscard]] CPageWriter WriterFor(IBrowserDocument& document) const noexcept;
  void LinkDetailedReport(const CPageWriter& page, const std::wstring& blockedUrl) const;
  [[nodiscard]] bool HideUnwantedParts(const CPageWriter& page) const noexcept;
  [[nodiscard]] HRESULT LinkIssueReport(const CPageWriter& page,
                                        const std::wstring& displayUrl) const;

  const CWindowServices& m_window;
  CInstanceSettings& m_settings;
  CDisplayUrlMaker& m_displayUrls;
  const CSiteRater& m_rater;
};

}  // namespace vo
