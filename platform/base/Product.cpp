#include "sdk/base/Product.h"

#include "platform/base/Silo.h"
#include "platform/common/Installation.h"
#include "platform/probe/Probe.h"
#include "support/Files.h"

namespace qk {

using namespace vo;
using namespace vo::standin;

bool QkGetProductRegistryPath(wchar_t* buffer, uint32_t* size) noexcept {
  const bool fails = probe::Call("qkBase.GetProductRegistryPath") != S_OK;
  return GiveText(fails ? std::nullopt : std::optional{JoinPath(CurrentSilo().key, kProductKey)},
                  buffer, size);
}

REGSAM GetProductRegistryView() noexcept { return CurrentSilo().view; }

bool QkGetSettingsServiceInstanceId(wchar_t* buffer, uint32_t* size) noexcept {
  const bool fails = probe::Call("qkBase.GetSettingsServiceInstanceId") != S_OK;
  return GiveText(fails ? std::nullopt : ReadInstallationValue(kSettingsInstanceValue), buffer,
                  size);
}

}  // namespace qk
