/*
 * Fetches the bytes behind an address by letting the document's handler fill a buffer. RequestData
 * makes one object that is source, request and sink at once and passes it to the handler's
 * LoadData. The handler can have it read a module's resource or can write into memory that it
 * allocates; both end up in the same string, which is copied out on success.
 */
#include "platform/html/engine/DataRequest.h"

#include "platform/common/StandIn.h"
#include "support/HResult.h"
#include "support/Text.h"

namespace vo::standin::html {
namespace {

constexpr std::wstring_view kResourceScheme = L"res://";

class CDataRequest final
    : public CStandIn<IOrvHTMLDataSource, IOrvHTMLDataRequest, IOrvHTMLDataSink> {
 public:
  HRESULT GetRequest(IOrvHTMLDataRequest** request) noexcept override {
    STANDIN_CALL("ORVHTML.GetRequest");
    ComPtr<IOrvHTMLDataRequest>{this}.CopyTo(request);
    return S_OK;
  }

  HRESULT LoadResource(const wchar_t* url, WORD type, WORD language,
                       IOrvHTMLResourceLocator* locator) noexcept override {
    STANDIN_CALL("ORVHTML.LoadResource");
    if (!url || !locator) return E_INVALIDARG;
    if (!StartsWithNoCase(url, kResourceScheme)) return E_ACCESSDENIED;

    HtmlResourceLocation location;
    const wchar_t* name = url + kResourceScheme.size();
    if (!locator->FindResource(name, MAKEINTRESOURCEW(type), language, &location)) {
      return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
    }
    const void* data = LockResource(::LoadResource(location.module, location.resource));
    // A failed ::LoadResource gives null, which LockResource passes on, so one test covers both.
    if (!data) return LastErrorAsHResult();
    m_bytes.assign(static_cast<const char*>(data),
                   SizeofResource(location.module, location.resource));
    return S_OK;
  }

  BYTE* AllocateData(size_t size) noexcept override {
    // The pointer handed out is good only until the bytes are assigned again or the object goes.
    m_bytes.assign(size, '\0');
    return reinterpret_cast<BYTE*>(m_bytes.data());
  }

  [[nodiscard]] const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

}  // namespace

HRESULT RequestData(IOrvHTMLDocumentHandler& handler, const std::wstring& url, std::string& bytes) {
  const auto source = MakeObject<CDataRequest>();
  ComPtr<IOrvHTMLDataRequest> request;
  const HRESULT result = handler.LoadData(source->Identity(), request.Put(), url.c_str());
  // On failure the caller's string is left as it was.
  if (FAILED(result)) {
    handler.OnDataFailed(url.c_str(), result);
    return result;
  }
  bytes = source->Bytes();
  handler.OnDataLoaded(url.c_str());
  return S_OK;
}

}  // namespace vo::standin::html
