#pragma once

#include <string_view>

#include "controller/blocking/BlockPageFiller.h"
#include "controller/blocking/BlockState.h"
#include "controller/instance/WindowServices.h"
#include "controller/navigation/NavigationTracker.h"
#include "controller/rating/RatingRequests.h"
#include "controller/records/RatingCounter.h"
#include "controller/records/ViewAnywayList.h"
#include "sdk/host/BrowserEvents.h"

namespace vo {

// Keeps the product's own addresses from being rated like sites, and acts on them: the block pages
// themselves, and their links to view the page anyway and to see the detailed report.
class COwnUrlRouter {
 public:
  struct Parts {
    const CWindowServices& window;
    CNavigationTracker& navigation;
    CBlockState& block;
    CBlockPageFiller& filler;
    CViewAnywayList& viewAnywayList;
    CRatingCounter& counter;
    CRatingRequests& requests;
  };

  explicit COwnUrlRouter(const Parts& parts) noexcept : m_parts{parts} {}

  // Each answers whether the address is that of an ordinary page, to be rated. The tracker already
  // holds it as the current one. The event is that of a navigation about to begin; without one,
  // the navigation has completed.
  [[nodiscard]] bool RouteOwnUrl(const wchar_t* url, IBeforeNavigateEvent* event);
  [[nodiscard]] bool RouteDocumentComplete(std::wstring_view url, IBrowserDocument* document);

  // Whether a new navigation may be the one that a choice to view a page anyway has set off.
  [[nodiscard]] bool LeadsToBlockedUrl(std::wstring_view url) const noexcept;

  // Takes the road of a click on the block page's link, for a user who was asked in a dialog.
  void ViewAnywayAfterConfirmation() noexcept;

 private:
  enum class OwnUrl {
    kNone,
    kExpectedPage,
    kUnexpectedBlockPage,
    kViewAnyway,
    kDetailedReport,
  };

  [[nodiscard]] bool RouteBeforeNavigate(const wchar_t* url, IBeforeNavigateEvent& event);
  [[nodiscard]] bool RouteNavigateComplete(const wchar_t* url);
  [[nodiscard]] OwnUrl Classify(std::wstring_view url) const noexcept;
  [[nodiscard]] bool IsRedirectToLink(std::wstring_view url) const noexcept;
  [[nodiscard]] bool IsBlockPageToFill(std::wstring_view url,
                                       IBrowserDocument* document) const noexcept;
  [[nodiscard]] bool IsIgnoredDocumentComplete(std::wstring_view url,
                                               IBrowserDocument* document) const;
  [[nodiscard]] bool BeginOrdinaryNavigation(const wchar_t* url, IBeforeNavigateEvent& event);
  [[nodiscard]] ComPtr<IBrowserDocument> ShownBlockPage() const noexcept;
  void RefuseBlockPage(IBeforeNavigateEvent& event);
  void ViewAnyway(IBeforeNavigateEvent& event);
  void OpenReportFromBlockPage(std::wstring_view url, IBeforeNavigateEvent& event);
  void OpenReportInOwnWindow(std::wstring_view url) const;

  const Parts m_parts;
};

}  // namespace vo
