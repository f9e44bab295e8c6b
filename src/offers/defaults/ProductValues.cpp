#include "offers/defaults/ProductValues.h"

#include "runtime/Failure.h"
#include "runtime/product/Country.h"
#include "runtime/product/OfferTargetDate.h"
#include "runtime/product/ProductInfo.h"
#include "support/Text.h"

namespace vo {

std::wstring FillProductValues(std::wstring_view pattern, std::wstring_view bornDate) {
  UrlParameters values;
  TRACE_IF_FAILED(GetUrlParameters(GetSupportedCountry(), values));
  std::wstring machineId;
  TRACE_IF_FAILED(GetMachineId(machineId));
  return FillTemplate(pattern, {values.prt, values.chn, values.geo, values.ver, values.locale,
                                machineId, bornDate});
}

std::wstring BornDateOf(std::optional<UnixTime> acceptTime) {
  return FormatDate(LocalDate(acceptTime ? *acceptTime : GetDefaultOfferTargetDate()));
}

}  // namespace vo
