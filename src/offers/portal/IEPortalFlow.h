#pragma once

#include "offers/portal/PortalInstaller.h"
#include "offers/portal/PortalRules.h"
#include "sdk/host/BrowserEvents.h"

namespace vo {

// The library's side of the portal: the page on which a user of Internet Explorer turns on the
// product's home page, its search provider and the password manager, one by one or all at once.
//
// Enabling all is a sequence that outlasts the page. Each protected default is changed by the
// product's service and followed by a finish page, whose answer leads to the next item.
//
// Its owner calls it on the window's thread, and keeps it in place during a call. Calls may throw.
class CIEPortalFlow {
 public:
  // `buttonSink` is what the pages are given; it passes their events to OnPortalElementEvent.
  CIEPortalFlow(ISearchProviderSetup& searchSetup, IBrowserElementEventSink& buttonSink) noexcept
      : m_buttonSink{buttonSink}, m_installer{searchSetup, m_page, m_pings, m_requests} {}

  // For every page of Internet Explorer. One that is not the portal's is not touched.
  HRESULT OnPageLoaded(IPageLoadedEvent& event, IBrowserWindow& browser);

  // A navigation to the product's search site moves an active sequence on.
  HRESULT OnBeforeNavigate(std::wstring_view url);

  HRESULT OnPortalElementEvent(IBrowserElementEvent* event);

  // Lets go of the page, which holds the sink in its turn.
  void Uninitialize() noexcept;

 private:
  void UpdatePortalPage();
  void OnFinishPageLoaded();

  void RunPortalCommand(PortalCommand command);
  void OnHomePageButton();
  void OnSearchButton();
  void OnEnableAllButton();
  void OnFinishButton(bool confirmed);

  HRESULT EnableAll();
  void GoOnAfterHomePage();
  void InstallHomePageInSequence() noexcept;
  void InstallSearchInSequence() noexcept;
  void EndSequence() noexcept;

  HRESULT Navigate(const std::wstring& url) const noexcept;

  IBrowserElementEventSink& m_buttonSink;
  ComPtr<IBrowserWindow> m_browserWindow;
  CPortalPage m_page;
  CIEPingHelper m_pings;
  CProductRequests m_requests;
  CPortalInstaller m_installer;

  PortalItems m_items;
  // Set as soon as the page offers to enable all, so it says nothing of what the user wants.
  bool m_sequenceActive = false;
  // The changes that the user has asked for by enabling all, and that have yet to be made.
  PerDefault m_requested;
};

}  // namespace vo
