#include "controller/navigation/DisplayUrl.h"

#include <urlmon.h>

#include "runtime/Failure.h"
#include "support/Bstr.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr uint32_t kFirstIEWithDisplayForm = 7;

HRESULT ReadDisplayForm(HMODULE urlMon, const std::wstring& url, Bstr& displayForm) {
  const auto createUri = FindExport<decltype(CreateUri)>(urlMon, "CreateUri");
  RETURN_LAST_ERROR_IF(!createUri);
  ComPtr<IUri> uri;
  RETURN_IF_FAILED(createUri(url.c_str(), Uri_CREATE_NO_DECODE_EXTRA_INFO, 0, uri.Put()));
  RETURN_HR(uri->GetDisplayUri(displayForm.Put()));
}

}  // namespace

std::wstring CDisplayUrlMaker::GetDisplayUrl(const std::wstring& url) {
  if (m_window.InternetExplorerVersion() < kFirstIEWithDisplayForm) return url;

  if (!m_urlMonModule) {
    m_urlMonModule.Reset(LoadLibraryExW(L"UrlMon.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  }
  Bstr displayForm;
  if (!m_urlMonModule || FAILED(ReadDisplayForm(m_urlMonModule.Get(), url, displayForm)))
    return url;

  // Up to its terminator: the length may still count a password that has been taken out.
  const std::wstring_view text = ViewOf(displayForm.Get());
  return text.empty() ? url : std::wstring{text};
}

}  // namespace vo
