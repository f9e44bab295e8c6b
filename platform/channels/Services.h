// The product's services, as qkPipe.dll reaches them. The library is unloaded between calls, so a
// service keeps nothing: what a test may change is a knob of the probe.
#pragma once

#include <string>

#include "support/DataCollections.h"

namespace vo::standin {

struct Request {
  GUID command;
  IQkDataCollection2* payload;  // may be null
};

using Service = HRESULT (*)(const Request& request, ComPtr<IOrvBase>& reply);

HRESULT ServeStatistics(const Request& request, ComPtr<IOrvBase>& reply);
HRESULT ServeProfiles(const Request& request, ComPtr<IOrvBase>& reply);
HRESULT ServeUserCommands(const Request& request, ComPtr<IOrvBase>& reply);
HRESULT ServeRegistryBroker(const Request& request, ComPtr<IOrvBase>& reply);

// Empty when the payload has no string there.
[[nodiscard]] inline std::wstring TextAt(IQkDataCollection2* payload, uint32_t index) {
  return std::wstring{ViewOf(GetCollectionElement(payload, index))};
}

}  // namespace vo::standin
