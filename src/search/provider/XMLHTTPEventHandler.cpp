#include "search/provider/XMLHTTPEventHandler.h"

#include "runtime/Failure.h"
#include "search/provider/AbortedRequests.h"
#include "support/Bstr.h"

namespace vo {
namespace {

constexpr GUID kXmlHttpRequestId{
    0xED8C108D, 0x4349, 0x11D2, {0x91, 0xA4, 0x00, 0xC0, 0x4F, 0x79, 0x69, 0xE8}};
constexpr LONG kStatusOk = 200;

HRESULT CreateRequest(ComPtr<IXMLHTTPRequest>& request) noexcept {
  CLSID classId{};
  RETURN_IF_FAILED(CLSIDFromProgID(L"Msxml2.XMLHTTP", &classId));
  RETURN_HR(CoCreateInstance(classId, nullptr, CLSCTX_ALL, kXmlHttpRequestId, request.PutVoid()));
}

}  // namespace

HRESULT CXMLHTTPEventHandler::Send(const std::wstring& url) {
  RETURN_IF_FAILED(CreateRequest(m_request));
  // The sink is called from inside these calls, and may let go of the request.
  const ComPtr<IXMLHTTPRequest> request = m_request;

  const VARIANT none{};
  VARIANT asynchronous{};
  V_VT(&asynchronous) = VT_BOOL;
  V_BOOL(&asynchronous) = VARIANT_TRUE;
  RETURN_IF_FAILED(request->open(Bstr{L"GET"}.Get(), Bstr{url}.Get(), asynchronous, none, none));
  RETURN_IF_FAILED(request->put_onreadystatechange(this));
  RETURN_IF_FAILED(request->send(none));
  return S_OK;
}

void CXMLHTTPEventHandler::Cancel() noexcept {
  m_owner = nullptr;
  // A request that reports its end from inside this call is released there.
  if (const ComPtr<IXMLHTTPRequest> request = m_request) request->abort();
  if (ComPtr<IXMLHTTPRequest> request = TakeRequest()) RetireRequest(std::move(request));
}

HRESULT CXMLHTTPEventHandler::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) noexcept {
  if (!m_request) return E_FAIL;
  if (!IsComplete(*m_request)) return S_OK;

  // The request may hold the last reference to us.
  const ComPtr<IDispatch> keepAlive{this};
  const ComPtr<IXMLHTTPRequest> request = TakeRequest();
  LONG status = 0;
  Bstr text;
  if (m_owner && SUCCEEDED(request->get_status(&status)) && status == kStatusOk &&
      SUCCEEDED(request->get_responseText(text.Put())) && text) {
    m_owner->OnSuggestResponse(text.Get());
  }
  return S_OK;
}

ComPtr<IXMLHTTPRequest> CXMLHTTPEventHandler::TakeRequest() noexcept {
  ComPtr<IXMLHTTPRequest> request = std::move(m_request);
  if (request) request->put_onreadystatechange(nullptr);
  return request;
}

}  // namespace vo
