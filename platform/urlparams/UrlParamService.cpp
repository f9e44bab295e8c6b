// qkUrl.dll. It adds two parameters of the kind that the client framework adds, and records the
// address that it was given under "urlParams". A success planted for "qkUrl.AddParameters" comes
// without a result.

#include "sdk/UrlParamService.h"

#include "platform/common/Component.h"
#include "support/DataCollections.h"

namespace vo::standin {
namespace {

class CUrlParamService final : public CStandIn<IUrlParamService> {
 public:
  FrameworkResult AddParameters(const wchar_t* url, uint32_t flags,
                                IQkDataElement** result) noexcept override {
    *result = nullptr;
    STANDIN_CALL("qkUrl.AddParameters");
    if (flags != kAllUrlParams) return kFrameworkNotImplemented;
    probe::Record("urlParams", url);
    qk::CreateStringValue((std::wstring{url} + L"&env=prod&vendorid=1000").c_str()).CopyTo(result);
    return *result ? kFrameworkOk : kFrameworkOutOfMemory;
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CUrlParamService>(CLSID_UrlParamService))

}  // namespace vo::standin
