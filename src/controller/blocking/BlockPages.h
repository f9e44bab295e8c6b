// The five block pages, and the texts that are written into them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/RatingState.h"

namespace vo {

// The name of the page's resource; null for a rating that has no page.
[[nodiscard]] const wchar_t* BlockPageFor(RatingState state) noexcept;
[[nodiscard]] bool MentionsBlockPage(std::wstring_view url) noexcept;

// What Chrome's form of a page holds in its body; nothing when it is not marked as expected.
[[nodiscard]] std::optional<std::wstring_view> FindRedirectBody(std::wstring_view page) noexcept;

// Tells the page of a suspect form which of its reasons to show. `reason` holds PIIReasonFlags.
[[nodiscard]] const wchar_t* SiteAgeView(uint32_t reason) noexcept;

[[nodiscard]] std::wstring DetailedReportLink(std::wstring_view blockedUrl);

// The link holds nothing that could end a quoted text, whatever the blocked site put in its
// address.
[[nodiscard]] std::wstring ReportIssueLink(std::wstring_view reportUrl,
                                           std::wstring_view blockedUrl);

// An address has no blanks at which a dialog could wrap it. Each line ends with CR LF.
[[nodiscard]] std::wstring BreakIntoLines(std::wstring_view url);

}  // namespace vo
