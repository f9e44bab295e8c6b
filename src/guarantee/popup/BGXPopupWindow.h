#pragma once

#include <atomic>
#include <set>
#include <string>

#include "guarantee/BGXHelper.h"
#include "guarantee/dialog/BGXMessageDialog.h"
#include "guarantee/popup/PagePlacement.h"
#include "htmlui/popup/PopupClientBase.h"

namespace vo {

// Shows the feature's pages, notifications and dialogs in one browser window, and carries out what
// the user chooses in them. Each page replaces the one before.
//
// It is used on the window's thread, but for Uninitialize. All that shows something may throw.
class CBGXPopupWindow final : public CPopupClientBase {
 public:
  CBGXPopupWindow(BGXWindow window, ComPtr<CBGXStateMgr> stateMgr) noexcept
      : m_window{std::move(window)}, m_stateMgr{std::move(stateMgr)} {}

  // Closes the page. Nothing opens afterwards, not even what a dialog that is still up leads to.
  void Uninitialize() noexcept;

  // A page that comes automatically yields to every other window of the product, and stays when
  // the user clicks elsewhere.
  HRESULT ShowOfferPage(BGXPageKind kind, bool eligible, bool automatic);
  HRESULT ShowTilePopup();
  // That a site is eligible is said once in a window, and never of a site that the user excluded.
  HRESULT ShowNotification(BGXNotificationKind kind);
  // Returns when the user has closed it, and whatever followed it.
  HRESULT ShowPurchaseRecordDialog(BGXDialogType type, std::wstring_view guaranteeId);

  // For a page that has lost its occasion, be it an automatic one.
  void Withdraw() noexcept;

  HRESULT OnDocumentComplete(IOrvHTMLDocument* document) noexcept override;
  HRESULT OnBeforeDismiss(bool) noexcept override { return m_openedAutomatically ? E_FAIL : S_OK; }

 private:
  // Pages.
  [[nodiscard]] HRESULT RequireExtensionService(ComPtr<IUIExtensionSrvc>& service) const noexcept;
  [[nodiscard]] HRESULT CreatePage(IUIExtensionSrvc& service, const wchar_t* url,
                                   const PagePlacement& placement) noexcept;
  [[nodiscard]] HRESULT ShowPage(BGXPageKind kind, const PagePlacement& placement,
                                 bool automatic) noexcept;
  [[nodiscard]] HRESULT HideReminderLinks(BGXPageKind kind) const noexcept;
  HRESULT SetPageState(const char* elementId, const wchar_t* state) const noexcept;
  void ClosePage() noexcept { Close(/*onlyIfOpen=*/true, /*restoreFocus=*/true); }

  // Notifications. The domain is empty when the browser cannot tell.
  [[nodiscard]] std::wstring GetCurrentSiteDomain() const;
  // Answers whether it was notified before. It counts from now on, even if nothing comes to show.
  [[nodiscard]] bool MarkDomainNotified(const std::wstring& domain);

  // What the user chooses; these are in BGXPopupActions.cpp.
  HRESULT OnButtonClick(std::wstring_view id, const CElement& source, bool& handled) override;
  HRESULT OnHyperlinkClick(std::wstring_view id, const CElement& source, bool& handled) override;
  [[nodiscard]] HRESULT FollowLink(std::wstring_view action);
  [[nodiscard]] HRESULT TurnFeatureOn();
  [[nodiscard]] HRESULT TurnFeatureOff();
  [[nodiscard]] HRESULT AcceptSafeSearch();
  [[nodiscard]] HRESULT ShowBGXDialog(BGXDialogType type, std::wstring_view guaranteeId = {});
  void FollowUpDialog(BGXDialogType type, BGXDialogResult result);

  const BGXWindow m_window;
  const ComPtr<CBGXStateMgr> m_stateMgr;
  CBGXHelper m_bgxHelper;
  std::atomic<bool> m_uninitialized = false;

  // Both outlast their page: a link does not clear the one, nor a notification the other.
  bool m_openedAutomatically = false;
  BGXPageKind m_pageKind = kBGXPageOther;

  const wchar_t* m_notificationState = nullptr;  // Only while a notification is being loaded.
  std::set<std::wstring> m_notifiedDomains;
};

}  // namespace vo
