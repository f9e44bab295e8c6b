#pragma once

#include <optional>

#include "offers/portal/PortalButtons.h"
#include "sdk/host/PageDocument.h"
#include "support/ComPtr.h"

namespace vo {

// The portal or finish page that the tab has loaded last. Without one it has no buttons and no
// script functions.
class CPortalPage {
 public:
  CPortalPage() noexcept = default;
  CPortalPage(PortalPageType type, IBrowserDocument& document) noexcept
      : m_document{&document}, m_buttons{ButtonsOf(type)} {}

  // To each of its buttons that the page has.
  void AttachHandlers(IBrowserElementEventSink& sink) const noexcept;

  [[nodiscard]] std::optional<PortalCommand> CommandOf(IBrowserElementEvent& event) const noexcept;

  // False when the page has no such function.
  bool CallPageFunction(const wchar_t* name) const noexcept;

  // Gives the page the query with which the product's home page is to be set.
  void FillQueryParams() const;

 private:
  [[nodiscard]] ComPtr<IBrowserElement> FindElement(const wchar_t* id) const noexcept;

  ComPtr<IBrowserDocument> m_document;
  PortalButtons m_buttons;
};

}  // namespace vo
