#pragma once

#include <string_view>
#include <utility>

#include "controller/toolbar/StatusPaneOpener.h"
#include "controller/toolbar/ToolbarContext.h"

namespace vo {

// What the links and buttons of the toolbar and the status pane do. One is made for each event.
class CToolbarCommands {
 public:
  CToolbarCommands(ToolbarContext context, CStatusPaneOpener& pane) noexcept
      : m_context{std::move(context)}, m_pane{pane} {}

  void OnLink(std::wstring_view elementId) const;

  // Whether the pane is to close.
  [[nodiscard]] bool OnPaneButton(std::wstring_view elementId, RatingState state) const;

  HRESULT SetSubmissionMode(bool enabled) const noexcept;
  HRESULT OpenSiteReport(const wchar_t* url, bool newWindow) const noexcept;
  HRESULT ShowReportSiteDialog() const;
  void ShowMessageAlert(UINT messageId) const;

 private:
  // Whether it is on now; the user has then been told.
  bool TurnOnWebProtection() const;

  const ToolbarContext m_context;
  CStatusPaneOpener& m_pane;
};

}  // namespace vo
