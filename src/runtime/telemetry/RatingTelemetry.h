#pragma once

#include <string>
#include <string_view>

#include "runtime/telemetry/PingSender.h"
#include "sdk/RatingState.h"

namespace vo {

struct RatingPingOptions {
  bool viewedAnyway = false;
  bool includeAddress = false;
  bool pageBadBlocking = false;
};

// Tells the product which pages were blocked, and whether the user went on to them.
class CRatingTelemetry {
 public:
  // S_FALSE for a rating that has no ping.
  HRESULT SendRatingPing(const wchar_t* url, RatingState rating,
                         const RatingPingOptions& options) noexcept;

  // Scheme, host and path. Never the user, the password, the port or the query.
  [[nodiscard]] static HRESULT GetPageAddress(std::wstring_view url, std::wstring& address);

 private:
  CPingSender m_sender;
};

}  // namespace vo
