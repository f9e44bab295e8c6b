#include "controller/navigation/OwnUrlRouter.h"

#include "runtime/Failure.h"
#include "runtime/WebAddresses.h"
#include "support/Bstr.h"
#include "support/Text.h"

namespace vo {
namespace {

// Empty when it cannot be read.
Bstr UrlOf(IBrowserDocument& document) noexcept {
  Bstr url;
  TRACE_IF_FAILED(document.GetUrl(url.Put()));
  return url;
}

}  // namespace

bool COwnUrlRouter::RouteOwnUrl(const wchar_t* url, IBeforeNavigateEvent* event) {
  return event ? RouteBeforeNavigate(url, *event) : RouteNavigateComplete(url);
}

bool COwnUrlRouter::RouteBeforeNavigate(const wchar_t* url, IBeforeNavigateEvent& event) {
  if (IsRedirectToLink(url)) m_parts.block.OnOrdinaryPage();

  switch (Classify(url)) {
    case OwnUrl::kNone: return BeginOrdinaryNavigation(url, event);
    case OwnUrl::kExpectedPage: m_parts.counter.ResumePreviousNavigation(); break;
    case OwnUrl::kUnexpectedBlockPage: RefuseBlockPage(event); break;
    case OwnUrl::kViewAnyway: ViewAnyway(event); break;
    case OwnUrl::kDetailedReport: OpenReportFromBlockPage(url, event); break;
  }
  return false;
}

bool COwnUrlRouter::RouteNavigateComplete(const wchar_t* url) {
  switch (Classify(url)) {
    case OwnUrl::kNone:
      m_parts.block.OnOrdinaryPage();
      return !m_parts.block.IsFilled() && !m_parts.block.IsConfirmationUrl(url);
    case OwnUrl::kUnexpectedBlockPage: m_parts.navigation.RestorePreviousUrl(); break;
    case OwnUrl::kDetailedReport: OpenReportInOwnWindow(url); break;
    case OwnUrl::kExpectedPage:
    case OwnUrl::kViewAnyway: break;
  }
  return false;
}

bool COwnUrlRouter::RouteDocumentComplete(std::wstring_view url, IBrowserDocument* document) {
  CBlockState& block = m_parts.block;
  if (IsIgnoredDocumentComplete(url, document)) return false;

  if (IsBlockPageToFill(url, document)) {
    block.OnBlockPageFilled();
    if (!document) return false;
    if (m_parts.window.Browser() == kBrowserTypeChrome) {
      m_parts.filler.InjectChromeBlockPage(*document, block.PageName());
    }
    m_parts.filler.FillBlockPage(*document, block.BlockedUrl());
    return false;
  }
  if (block.IsCancelledNavigationPageUrl(url)) return false;
  // Chrome completes the link's own page on its way to the page that the user chose to view: a step
  // of that choice, and no page of its own. Without that choice, it is a page like any other.
  if (m_parts.window.Browser() == kBrowserTypeChrome &&
      m_parts.navigation.IsViewedAnywayPending() &&
      block.IsViewAnywayUrl(url, kBrowserTypeChrome)) {
    return false;
  }

  block.OnOrdinaryPage();
  return true;
}

bool COwnUrlRouter::LeadsToBlockedUrl(std::wstring_view url) const noexcept {
  return url.empty() || EqualsNoCase(url, m_parts.block.BlockedUrl()) ||
         Classify(url) == OwnUrl::kViewAnyway;
}

void COwnUrlRouter::ViewAnywayAfterConfirmation() noexcept {
  m_parts.navigation.SetViewedAnywayPending(true);
  m_parts.block.SetConfirmed(true);
  if (FAILED(TRACE_IF_FAILED(
          m_parts.window.browser->Navigate(kChromeViewAnywayUrl, kNavigateSameWindow, false)))) {
    // The block stays, and the permission must not fall to the next threat that comes along.
    m_parts.navigation.SetViewedAnywayPending(false);
    m_parts.block.SetConfirmed(false);
  }
}

COwnUrlRouter::OwnUrl COwnUrlRouter::Classify(std::wstring_view url) const noexcept {
  const CBlockState& block = m_parts.block;
  if (block.IsChosenBlockPageUrl(url) || block.IsCancelledNavigationPageUrl(url)) {
    return OwnUrl::kExpectedPage;
  }
  if (block.IsBlockPageUrl(url)) return OwnUrl::kUnexpectedBlockPage;
  if (block.IsViewAnywayUrl(url, m_parts.window.Browser())) return OwnUrl::kViewAnyway;
  return IsDetailedReportUrl(url) ? OwnUrl::kDetailedReport : OwnUrl::kNone;
}

// The block page stays on the screen while the next site is asked for, and that site may answer
// with the address of one of its links.
bool COwnUrlRouter::IsRedirectToLink(std::wstring_view url) const noexcept {
  if (!m_parts.block.IsBeingLeftIn(m_parts.navigation.Index())) return false;
  const OwnUrl kind = Classify(url);
  return kind == OwnUrl::kViewAnyway || kind == OwnUrl::kDetailedReport;
}

// A site may load a block page's address into a frame, whose event carries the site's document.
bool COwnUrlRouter::IsBlockPageToFill(std::wstring_view url,
                                      IBrowserDocument* document) const noexcept {
  const CBlockState& block = m_parts.block;
  if (block.IsChosenBlockPageUrl(url)) return true;
  return block.IsBlockPageUrl(url) && !block.BlockedUrl().empty() && document &&
         block.IsBlockPageUrl(UrlOf(*document).View());
}

bool COwnUrlRouter::IsIgnoredDocumentComplete(std::wstring_view url,
                                              IBrowserDocument* document) const {
  if (url.empty() || !m_parts.block.StandsForBlockedUrl()) return false;
  // The other browsers' link is never a page to rate, not even in Chrome. Chrome's own is left to
  // RouteDocumentComplete, which passes it over only on the way that the user's choice has set off.
  if (m_parts.block.IsViewAnywayUrl(url, kBrowserTypeIE) || IsDetailedReportUrl(url)) return true;
  if (!m_parts.block.IsPending() || !document) return false;

  // A frame's event carries the page's document. Internet Explorer escapes the blanks of a module's
  // path in its events, but not in its documents.
  const Bstr documentUrl = UrlOf(*document);
  if (!documentUrl || EqualsNoCase(url, documentUrl.View())) return false;
  return m_parts.window.Browser() != kBrowserTypeIE ||
         !EqualsNoCase(url, ReplaceAll(documentUrl.View(), L" ", L"%20"));
}

bool COwnUrlRouter::BeginOrdinaryNavigation(const wchar_t* url, IBeforeNavigateEvent& event) {
  CBlockState& block = m_parts.block;
  if (!block.IsFilled() && block.IsConfirmationUrl(url)) return false;

  bool isPage = true;
  TRACE_IF_FAILED(event.GetFlag(&isPage));
  if (isPage) block.OnOrdinaryNavigation(m_parts.navigation.Index());

  if (block.IsFilled()) {
    // The first step off a block page is taken again, and rated then. Chrome's is rated on arrival.
    block.SetFilled(false);
    if (m_parts.window.Browser() != kBrowserTypeChrome) {
      TRACE_IF_FAILED(m_parts.window.browser->Navigate(url, kNavigateSameWindow, true));
    }
    return false;
  }
  return true;
}

ComPtr<IBrowserDocument> COwnUrlRouter::ShownBlockPage() const noexcept {
  ComPtr<IBrowserDocument> document;
  if (m_parts.block.IsShown()) TRACE_IF_FAILED(m_parts.window.browser->GetDocument(document.Put()));
  return document && m_parts.block.IsBlockPageUrl(UrlOf(*document).View()) ? document : nullptr;
}

// The back button, a reload, or a site that would like to pass for a block page.
void COwnUrlRouter::RefuseBlockPage(IBeforeNavigateEvent& event) {
  TRACE_IF_FAILED(event.Cancel(true));
  if (const ComPtr<IBrowserDocument> blockPage = ShownBlockPage()) {
    // Only while a block page is shown: a site must not be able to switch its own rating off.
    m_parts.navigation.Halt();
    m_parts.filler.FillBlockPage(*blockPage, m_parts.block.BlockedUrl());
  } else {
    m_parts.navigation.RestorePreviousUrl();
    m_parts.counter.ResumePreviousNavigation();
    // The site stays, and its attempt has voided any block or second look that was under way.
    m_parts.requests.PostRatingRequest(m_parts.navigation.CurrentUrl().c_str(),
                                       kRatingStagePageCheck, /*viewedAnyway=*/false,
                                       /*threatsOnly=*/true);
  }
}

void COwnUrlRouter::ViewAnyway(IBeforeNavigateEvent& event) {
  const std::wstring blockedUrl = m_parts.block.BlockedUrl();
  const bool wasFilled = m_parts.block.IsFilled();
  m_parts.navigation.SetViewedAnywayPending(true);
  m_parts.block.SetFilled(false);

  if (FAILED(TRACE_IF_FAILED(
          m_parts.window.browser->Navigate(blockedUrl.c_str(), kNavigateSameWindow, true)))) {
    // The block page stays, and the permission must not fall to the next threat that comes along.
    m_parts.navigation.SetViewedAnywayPending(false);
    m_parts.block.SetFilled(wasFilled);
    TRACE_IF_FAILED(event.Cancel(true));
    m_parts.navigation.RestorePreviousUrl();
    return;
  }

  StateRecord shown;
  if (FAILED(TRACE_IF_FAILED(m_parts.window.toolbar->GetStateInfo(shown)))) return;
  m_parts.viewAnywayList.AddViewAnyway(shown);
  m_parts.counter.CountRating(blockedUrl.c_str(), shown.state, RatingOutcome::kViewedAnyway);
}

void COwnUrlRouter::OpenReportFromBlockPage(std::wstring_view url, IBeforeNavigateEvent& event) {
  // Any site can go to the address; it counts only from a block page that is shown.
  if (!m_parts.block.IsShown()) return;
  m_parts.block.HoldDecisionFor(m_parts.navigation.Index());
  TRACE_IF_FAILED(m_parts.window.browser->Stop());

  if (const std::wstring site{DetailedReportTarget(url)}; !site.empty()) {
    TRACE_IF_FAILED(m_parts.window.toolbar->OpenSiteReport(site.c_str(), /*newWindow=*/true));
  }
  if (m_parts.window.Browser() == kBrowserTypeIE) TRACE_IF_FAILED(event.Cancel(true));
}

// The user had Internet Explorer open the link in a new window, which knows nothing of the block.
void COwnUrlRouter::OpenReportInOwnWindow(std::wstring_view url) const {
  if (m_parts.block.StandsForBlockedUrl() || m_parts.window.Browser() != kBrowserTypeIE) return;
  TRACE_IF_FAILED(m_parts.window.browser->Stop());

  if (const std::wstring site{DetailedReportTarget(url)}; !site.empty()) {
    TRACE_IF_FAILED(m_parts.window.extension->OpenSiteReport(site.c_str(), /*newWindow=*/false,
                                                             /*noReferer=*/true));
  }
}

}  // namespace vo
