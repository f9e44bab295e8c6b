#include "runtime/telemetry/RatingTelemetry.h"

#include <optional>

#include "runtime/Failure.h"
#include "support/Text.h"
#include "support/Url.h"

namespace vo {
namespace {

constexpr uint32_t kBlockDetailBad = 1000;
constexpr uint32_t kBlockDetailSuspicious = 1001;
constexpr uint32_t kBlockDetailViewedAnyway = 10;

constexpr size_t kMaxAddressLength = 2083;

struct BlockPing {
  PingId id;
  uint32_t detail;
};

std::optional<BlockPing> ChoosePing(RatingState rating, bool pageBadBlocking) noexcept {
  switch (rating) {
    case kRatingSuspicious: return BlockPing{kPingBlockedSite, kBlockDetailSuspicious};
    case kRatingKnownBad: return BlockPing{kPingBlockedSite, kBlockDetailBad};
    case kRatingPageBad:
    case kRatingPageBadShop:
      if (!pageBadBlocking) return std::nullopt;
      return BlockPing{kPingBlockedPage, kBlockDetailBad};
    case kRatingPIIFormSuspicious:
    case kRatingPIIFormSuspiciousShop: return BlockPing{kPingBlockedPage, kBlockDetailSuspicious};
    default: return std::nullopt;
  }
}

}  // namespace

HRESULT CRatingTelemetry::SendRatingPing(const wchar_t* url, RatingState rating,
                                         const RatingPingOptions& options) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !url);
  std::optional<BlockPing> ping = ChoosePing(rating, options.pageBadBlocking);
  if (!ping) {
    TraceInfo(L"Rating {} has no ping", static_cast<uint32_t>(rating));
    return S_FALSE;
  }
  if (options.viewedAnyway) ping->detail += kBlockDetailViewedAnyway;

  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    PingPair address{L"A", L"NA"};
    if (options.includeAddress && FAILED(GetPageAddress(url, address.value))) {
      address.value = L"Error";
    }
    RETURN_IF_FAILED(
        m_sender.SendPingPairs(ping->id, ping->detail, kBlockPingFlags, {&address, 1}));
    return S_OK;
  });
}

HRESULT CRatingTelemetry::GetPageAddress(std::wstring_view url, std::wstring& address) {
  const std::optional<CUrl> parts = CrackUrl(url);
  RETURN_HR_IF(E_FAIL, !parts);
  address = Format(L"{}://{}", parts->scheme, parts->host);
  if (address.size() + parts->path.size() <= kMaxAddressLength) address += parts->path;
  return S_OK;
}

}  // namespace vo
