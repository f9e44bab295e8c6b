// voShared.dll: hands out the UTF-8 files of the folder "Scripts" in the product's data folder.

#include "platform/common/Component.h"
#include "sdk/WebData.h"
#include "sdk/base/Environment.h"
#include "support/Bstr.h"
#include "support/Encoding.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo::standin {
namespace {

class CSharedScripts final : public CStandIn<IVoSharedScripts> {
 public:
  HRESULT GetFileText(const wchar_t* fileName, BSTR* text) noexcept override {
    STANDIN_CALL("voShared.GetFileText");
    wchar_t folder[MAX_PATH];
    uint32_t size = ARRAYSIZE(folder);
    if (!qk::QkExpandPathVariables(L"%QKDATA%\\Scripts", folder, &size)) return E_FAIL;
    std::string bytes;
    const HRESULT result = ReadFileBytes(JoinPath(folder, FileNameOf(ViewOf(fileName))), bytes);
    return FAILED(result) ? result : CopyToBstr(FromUtf8(bytes), text);
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CSharedScripts>(CLSID_VoSharedScripts))

}  // namespace vo::standin
