#include "search/webdata/WDPClient.h"

#include <span>

#include "runtime/Failure.h"
#include "runtime/channels/UserCommands.h"
#include "runtime/host/HostServices.h"
#include "runtime/product/ProductInfo.h"
#include "support/Bstr.h"
#include "support/Handles.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr VARTYPE kArrayOfVariants = VT_ARRAY | VT_VARIANT;
constexpr size_t kMostNames = 4;

using UniqueArray = Unique<SAFEARRAY*, SafeArrayDestroy>;

// The message comes from a page: an array of anything else must not be read as one of variants.
SAFEARRAY* ArrayOfVariants(const VARIANT& value) noexcept {
  SAFEARRAY* array = V_VT(&value) == kArrayOfVariants ? V_ARRAY(&value) : nullptr;
  return array && (array->fFeatures & FADF_VARIANT) ? array : nullptr;
}

// Empty unless the array has one dimension.
std::span<VARIANT> ElementsOf(SAFEARRAY& array) noexcept {
  if (array.cDims != 1 || !array.pvData) return {};
  return {static_cast<VARIANT*>(array.pvData), array.rgsabound[0].cElements};
}

std::wstring ValueFor(const VARIANT& name) {
  if (V_VT(&name) != VT_BSTR) TraceError(L"A name of variant type {}", V_VT(&name));
  const std::wstring_view text = ViewOf(V_VT(&name) == VT_BSTR ? V_BSTR(&name) : nullptr);
  if (EqualsNoCase(text, L"product")) return GetProductName();
  if (EqualsNoCase(text, L"version")) return GetVersionFolder();
  std::wstring psn;
  if (EqualsNoCase(text, L"psn")) TRACE_IF_FAILED(GetProductPsn(psn));
  return psn;
}

UniqueArray BuildReply(std::span<const VARIANT> names) {
  if (names.empty() || names.size() > kMostNames) {
    TraceError(L"A page asked for {} names", names.size());
    return {};
  }
  UniqueArray reply{SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(names.size()))};
  for (size_t index = 0; reply && index < names.size(); ++index) {
    VARIANT& value = ElementsOf(*reply.Get())[index];
    V_BSTR(&value) = Bstr{ValueFor(names[index])}.Detach();
    V_VT(&value) = VT_BSTR;
  }
  return reply;
}

}  // namespace

HRESULT CWDPClient::CreateInstance(WindowId windowId, ComPtr<IWDPClient>& out,
                                   IUIHost* host) noexcept {
  out.Reset();
  return Guarded(E_OUTOFMEMORY, [&] {
    auto client = MakeObject<CWDPClient>();
    const HRESULT result = client->Initialize(windowId, host);
    if (result == S_OK) out = std::move(client);
    return result;
  });
}

HRESULT CWDPClient::Initialize(WindowId windowId, IUIHost* host) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !host);
  m_host = host;
  if (TRACE_IF_FAILED(GetService(m_webDataProvider, host)) != S_OK) return S_FALSE;
  m_windowId = windowId;
  return S_OK;
}

HRESULT CWDPClient::OnMessage(const wchar_t* name, const VARIANT* arguments, uint32_t count,
                              VARIANT* result) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name || !result);
  SAFEARRAY* request = count == 1 && arguments ? ArrayOfVariants(arguments[0]) : nullptr;
  if (!request || !EqualsNoCase(name, L"vo_WDPGetData")) return E_INVALIDARG;
  RETURN_HR_IF(E_FAIL, !m_answering);
  return Guarded(E_FAIL, [&] { return Answer(*request, *result); });
}

HRESULT CWDPClient::Answer(SAFEARRAY& request, VARIANT& result) {
  const std::span<const VARIANT> elements = ElementsOf(request);
  const int64_t zero = -int64_t{request.rgsabound[0].lLbound};
  RETURN_HR_IF(E_INVALIDARG, zero < 0 || zero >= std::ssize(elements));
  SAFEARRAY* names = ArrayOfVariants(elements[static_cast<size_t>(zero)]);
  RETURN_HR_IF(E_INVALIDARG, !names);

  UniqueArray reply = BuildReply(ElementsOf(*names));
  RETURN_HR_IF(E_FAIL, !reply);
  VariantClear(&result);
  V_VT(&result) = kArrayOfVariants;
  V_ARRAY(&result) = reply.Detach();
  return S_OK;
}

}  // namespace vo
