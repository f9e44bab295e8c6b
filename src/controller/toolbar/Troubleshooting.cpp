#include "controller/toolbar/Troubleshooting.h"

#include <string>

#include "runtime/Failure.h"
#include "runtime/host/HostServices.h"
#include "sdk/Notifications.h"
#include "support/Bstr.h"

namespace vo {
namespace {

constexpr uint32_t kDefaultEventId = 11003;
constexpr uint32_t kDefaultKind = 4;

template <class Rating>
ComPtr<IOrvBase> DetailItemOf(const ComPtr<Rating>& rating) noexcept {
  ComPtr<IOrvBase> item;
  if (rating) TRACE_IF_FAILED(rating->GetDetailItem(item.Put()));
  return item;
}

// The error is sought in the verdict, then in its security category, then in the fraud check.
ComPtr<IOrvBase> FindErrorItem(IEventManagerThread& siteInfo) noexcept {
  ComPtr<ISiteRating> verdict;
  if (siteInfo.GetSiteRating(verdict.Put()) != S_OK || !verdict) return nullptr;
  if (auto item = DetailItemOf(verdict)) return item;

  uint32_t categories = 0;
  TRACE_IF_FAILED(verdict->GetFlagsA(&categories));
  if ((categories & kCategorySecurity) == 0) return nullptr;

  ComPtr<ISubRatingItem> part;
  if (siteInfo.GetCategoryRating(kCategorySecurity, part.Put()) != S_OK) return nullptr;
  if (auto item = DetailItemOf(part)) return item;

  if (siteInfo.GetSubRatingItem(kCategorySecurity, kCheckFraud, part.Put()) != S_OK) return nullptr;
  return DetailItemOf(part);
}

}  // namespace

HRESULT ReportEngineError(IUIHost* host, WindowId windowId) {
  ComPtr<IEventManagerThread> siteInfo;
  RETURN_IF_FAILED(RequireWindowService(siteInfo, host, windowId));
  const auto error = Query<IRatingPingEvent>(FindErrorItem(*siteInfo));
  RETURN_HR_IF(E_FAIL, !error);

  uint32_t eventId = kDefaultEventId;
  uint32_t kind = kDefaultKind;
  Bstr component;
  TRACE_IF_FAILED(error->GetEventId(&eventId));
  TRACE_IF_FAILED(error->GetType(&kind));
  TRACE_IF_FAILED(error->GetComponentId(component.Put()));

  const std::wstring moduleNumber = std::to_wstring(eventId);
  ReportFailure(E_FAIL, {.moduleNumber = moduleNumber.c_str(),
                         .errorId = component ? component.Get() : L"",
                         .kind = kind,
                         .requestedByUser = true});
  return S_OK;
}

}  // namespace vo
