#include "controller/toolbar/AnchorTooltip.h"

#include <utility>

#include "controller/display/State.h"
#include "runtime/Failure.h"
#include "runtime/host/ToolbarElements.h"

namespace vo {
namespace {

constexpr wchar_t kTitle[] = L"title";

}  // namespace

void CAnchorTooltip::Hide(IToolbarDocument* document, IToolbarElement* anchor,
                          BrowserType browser) noexcept {
  if (!anchor) return;
  m_document = document;
  if (browser == kBrowserTypeIE || browser == kBrowserTypeChrome) {
    Bstr title;
    TRACE_IF_FAILED(anchor->GetAttribute(kTitle, title.Put()));
    if (!title.View().empty() && SUCCEEDED(anchor->SetAttribute(kTitle, L"")))
      m_saved = std::move(title);
  }
  TRACE_IF_FAILED(anchor->Refresh());
}

void CAnchorTooltip::Restore() noexcept {
  const ComPtr<IToolbarDocument> document = std::move(m_document);
  const Bstr saved = std::move(m_saved);
  const auto anchor = FindToolbarElement(document.Get(), kStatusBarElement);
  if (!anchor) return;

  Bstr title;
  if (saved && SUCCEEDED(anchor->GetAttribute(kTitle, title.Put())) && title &&
      title.View().empty()) {
    TRACE_IF_FAILED(anchor->SetAttribute(kTitle, saved.Get()));
  }
  TRACE_IF_FAILED(anchor->Refresh());
}

}  // namespace vo
