// What the report-site dialog says for a rating. Needs nothing of Windows.
#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/RatingState.h"

namespace vo {

enum class ReportString : uint32_t {
  kTitleAsSafe = 5005,
  kTitleAsUnsafe = 5006,
  kMessageAsSafe = 5007,
  kMessageSuspicious = 5008,
  kMessageAsUnsafe = 5009,
  kClose = 5112,
};

struct ReportWording {
  ReportString title;
  ReportString message;
  const wchar_t* helpTopic;
};

// A site that is warned of is reported as safe, any other as unsafe.
[[nodiscard]] ReportWording WordingForReport(RatingState reportType) noexcept;

// The address without its query and fragment.
[[nodiscard]] constexpr std::wstring_view SiteOfUrl(std::wstring_view url) noexcept {
  return url.substr(0, url.find_first_of(L"#?"));
}

}  // namespace vo
