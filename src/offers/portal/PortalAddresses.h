// What an address says to the portal flow. The portal's pages are given the machine id and buttons
// that change the browser's settings, so an address that merely quotes theirs must not pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vo {

enum class PortalPageType {
  kPortal,  // where the user enables the items
  kFinish,  // follows each change of a protected default in the enable-all sequence
};

[[nodiscard]] std::optional<PortalPageType> RecognizePortalPage(std::wstring_view url) noexcept;

[[nodiscard]] bool IsSearchSiteUrl(std::wstring_view url) noexcept;

// One flag for each of the two browser defaults that the portal offers.
struct PerDefault {
  bool homePage = false;
  bool search = false;

  bool operator==(const PerDefault&) const = default;
};

// What a finish page is about.
[[nodiscard]] PerDefault FinishedDefaultsOf(std::wstring_view url) noexcept;

// Why the site has loaded the portal page again.
struct PortalReturn {
  PerDefault afterInstalling;
  bool afterEnableAll = false;
};

[[nodiscard]] PortalReturn PortalReturnOf(std::wstring_view url) noexcept;

// Where the enable-all sequence sends the tab.
[[nodiscard]] std::wstring HomePageSuccessUrl();
[[nodiscard]] std::wstring SequenceEndUrl();

}  // namespace vo
