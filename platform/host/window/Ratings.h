// The objects in which the site-information service hands a verdict out.
#pragma once

#include <memory>
#include <string>

#include "platform/host/web/Verdict.h"
#include "sdk/host/SiteInformation.h"
#include "support/ComPtr.h"

namespace vo::standin {

// The component that an engine error names.
inline constexpr wchar_t kRatingEngineId[] = L"RatingEngine";

// Cheap to copy. Either part may be missing.
struct RatedPage {
  std::shared_ptr<const std::wstring> url;
  std::shared_ptr<const Verdict> verdict;

  [[nodiscard]] std::wstring_view Url() const noexcept {
    return url ? std::wstring_view{*url} : L"";
  }
};

[[nodiscard]] ComPtr<ISiteRating> MakeSiteRating(const RatedPage& page);

// Each is null for a check, or a category, that has not run.
[[nodiscard]] ComPtr<ISubRatingItem> MakeCheckResult(const RatedPage& page, uint32_t category,
                                                     uint32_t kind);
[[nodiscard]] ComPtr<ISubRatingItem> MakeCategoryResult(const RatedPage& page, uint32_t category);

}  // namespace vo::standin
