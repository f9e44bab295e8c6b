// qkPing.dll, where usage pings end. Each is recorded under "ping" with its id, its detail, its two
// flags and its pairs: "11003 1001 (1,0) A=NA".

#include "platform/common/Component.h"
#include "sdk/base/StatisticsSender.h"
#include "support/Format.h"

namespace vo::standin {
namespace {

class CPingSink final : public CStandIn<IStatisticsSender> {
 public:
  HRESULT Send(PingId id, uint32_t detail, bool firstFlag, bool secondFlag, uint32_t count,
               const wchar_t* const* names, const wchar_t* const* values) noexcept override {
    STANDIN_CALL("qkPing.Send");
    if ((count == 0) != (!names && !values)) return E_INVALIDARG;
    if (!probe::IsRecording()) return S_OK;
    std::wstring text =
        Format(L"{} {} ({:d},{:d})", static_cast<uint32_t>(id), detail, firstFlag, secondFlag);
    for (uint32_t i = 0; i < count; ++i) text += Format(L" {}={}", names[i], values[i]);
    probe::Record("ping", text);
    return S_OK;
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CPingSink>(CLSID_StatisticsSender))

}  // namespace vo::standin
