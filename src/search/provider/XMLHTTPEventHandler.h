#pragma once

#include <windows.h>

#include <msxml2.h>

#include <string>

#include "runtime/Object.h"
#include "search/provider/CoBrandedSearch.h"

namespace vo {

// One request for suggestions, and the sink of its state changes.
//
// The system's request object and this one hold each other until the reply is complete or Cancel is
// called. The owner is not held: it has to cancel before it goes.
class CXMLHTTPEventHandler final : public CObject<IDispatch> {
 public:
  explicit CXMLHTTPEventHandler(ICoBrandedSearchSuggest& owner) noexcept : m_owner{&owner} {}

  [[nodiscard]] HRESULT Send(const std::wstring& url);

  // The owner hears nothing more, even though the system may still call.
  void Cancel() noexcept;

  // IDispatch
  HRESULT GetTypeInfoCount(UINT*) noexcept override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                 UINT*) noexcept override;

 private:
  ComPtr<IXMLHTTPRequest> TakeRequest() noexcept;

  ICoBrandedSearchSuggest* m_owner;
  ComPtr<IXMLHTTPRequest> m_request;
};

}  // namespace vo
