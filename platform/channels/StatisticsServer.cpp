// Records each write request's payload under "statistics".

#include "sdk/channels/StatisticsServer.h"

#include "platform/base/Description.h"
#include "platform/channels/Services.h"
#include "platform/probe/Probe.h"

namespace vo::standin {

HRESULT ServeStatistics(const Request& request, ComPtr<IOrvBase>&) {
  if (request.command != CMDID_STATSSERVER_WRITEREQUEST) return E_NOTIMPL;
  probe::Record("statistics", Describe(request.payload));
  return S_OK;
}

}  // namespace vo::standin
