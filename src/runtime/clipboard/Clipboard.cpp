#include "runtime/clipboard/Clipboard.h"

#include <ole2.h>

#include "runtime/Failure.h"
#include "runtime/clipboard/DataObject.h"

namespace vo {
namespace {

// Keeps the thread in OLE for a scope. It lives on the stack, so the thread that entered leaves.
class COleInitGuard {
 public:
  COleInitGuard() noexcept : m_entered{SUCCEEDED(TRACE_IF_FAILED(OleInitialize(nullptr)))} {}
  ~COleInitGuard() {
    if (m_entered) OleUninitialize();
  }
  COleInitGuard(const COleInitGuard&) = delete;
  COleInitGuard& operator=(const COleInitGuard&) = delete;

 private:
  const bool m_entered;
};

}  // namespace

HRESULT CopyTextToClipboard(const wchar_t* text) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !text);
  // On a thread that cannot enter OLE the copy is still tried, and its failure is the answer.
  const COleInitGuard ole;
  ComPtr<IDataObject> data;
  RETURN_IF_FAILED(CDataObject::CreateWithText(text, data));
  RETURN_IF_FAILED(OleSetClipboard(data.Get()));
  RETURN_IF_FAILED(OleFlushClipboard());
  return S_OK;
}

}  // namespace vo
