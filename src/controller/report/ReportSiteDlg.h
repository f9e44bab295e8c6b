#pragma once

#include <string>

#include "htmlui/dialog/ModalDialogDocument.h"
#include "sdk/UIExtension.h"
#include "sdk/host/UIHost.h"

namespace vo {

// The dialog in which the user disputes the rating of a page. One that the class factory has made
// has neither a page nor a host, and so cannot submit.
class CReportSiteDlg final : public ui::CModalDialogDocument {
 public:
  explicit CReportSiteDlg(IUIHost* host = nullptr) noexcept : m_host{host} {}

  // False, and no change, for a null address.
  bool SetUrl(const wchar_t* url, RatingState reportType);

  // IOrvHTMLDocumentHandler
  const wchar_t* GetUrl() noexcept override { return L"res://REPORTSITEDLG.HTM"; }
  HRESULT Detach() noexcept override;

 private:
  void* FindInterface(const GUID& iid) noexcept override;
  HRESULT OnDocumentComplete() override;
  HRESULT OnElementEvent(const ElementEvent& event, bool& handled) override;
  HRESULT OnKeyEvent(const KeyEvent& event, bool& handled) override;

  HRESULT Fill();
  HRESULT Submit();
  void ShowOutcome(bool succeeded) const;

  const ComPtr<IUIHost> m_host;
  std::wstring m_url;
  RatingState m_reportType = kRatingUntested;
  // Held from the filling of a document until its end.
  CElement m_closeButton;
};

}  // namespace vo
