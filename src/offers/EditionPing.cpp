#include "offers/EditionPing.h"

#include "runtime/Failure.h"
#include "runtime/product/ProductInfo.h"
#include "support/Text.h"

namespace vo {

HRESULT SendPingWithEdition(CPingSender& sender, PingId id, PingPairs pairs) {
  if (const wchar_t* edition = GetEditionCode(); !ViewOf(edition).empty()) {
    pairs.push_back({.name = L"h", .value = edition});
  }
  RETURN_HR_IF(E_FAIL, FAILED(sender.SendPingPairs(id, 0, kUsagePingFlags, pairs)));
  return S_OK;
}

}  // namespace vo
