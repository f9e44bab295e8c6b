#include "controller/navigation/UriParser.h"

#include "runtime/Failure.h"

namespace vo {

HRESULT CUriParser::Parse(const std::wstring& url, ComPtr<IUri>& uri) noexcept {
  if (!m_urlMonModule) {
    m_urlMonModule.Reset(LoadLibraryExW(L"UrlMon.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    RETURN_LAST_ERROR_IF(!m_urlMonModule);
  }
  const auto createUri = FindExport<decltype(CreateUri)>(m_urlMonModule.Get(), "CreateUri");
  RETURN_LAST_ERROR_IF(!createUri);
  RETURN_HR(createUri(url.c_str(), Uri_CREATE_NO_DECODE_EXTRA_INFO, 0, uri.Put()));
}

}  // namespace vo
