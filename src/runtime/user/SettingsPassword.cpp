#include "runtime/user/SettingsPassword.h"

#include "runtime/Failure.h"
#include "runtime/loading/Components.h"

namespace vo {

FrameworkResult CreatePasswordLibObject(ComPtr<IKxCredStatus>& status) noexcept {
  return CreateComponentObject({ComponentFolder::kInstall, kPasswordLibrary}, CLSID_KxCredStatus,
                               status);
}

bool IsSettingsPasswordEnabled() noexcept {
  ComPtr<IKxCredStatus> status;
  if (FAILED(TRACE_IF_FAILED(CreatePasswordLibObject(status))) || !status) return false;
  return status->IsPasswordEnabled();
}

}  // namespace vo
