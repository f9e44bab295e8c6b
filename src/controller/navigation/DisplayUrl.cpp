#include "controller/navigation/DisplayUrl.h"

#include "runtime/Failure.h"
#include "support/Bstr.h"
#include "support/Text.h"

namespace vo {

std::wstring CDisplayUrlMaker::GetDisplayUrl(const std::wstring& url) {
  if (m_window.InternetExplorerVersion() < kFirstIEWithDisplayForm) return url;

  ComPtr<IUri> uri;
  Bstr displayForm;
  if (FAILED(m_parser.Parse(url, uri)) ||
      FAILED(TRACE_IF_FAILED(uri->GetDisplayUri(displayForm.Put())))) {
    return url;
  }

  // Up to its terminator: the length may still count a password that has been taken out.
  const std::wstring_view text = ViewOf(displayForm.Get());
  return text.empty() ? url : std::wstring{text};
}

}  // namespace vo
