#pragma once

#include <string>

#include "platform/setup/UserSettings.h"
#include "sdk/host/Services.h"
#include "support/Format.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/Settings.h"

namespace vo {

using namespace std::chrono_literals;

inline constexpr wchar_t kSite[] = L"http://site.example/page?q=1";
inline constexpr wchar_t kOtherSite[] = L"http://other.example/";
inline constexpr wchar_t kViewAnywayLink[] = L"https://www.talvor.example/vo/viewanyway";
inline constexpr wchar_t kChromeViewAnywayLink[] =
    L"https://corporate.talvor.example/redirects/talvor/talvor_com/vo/viewanyway";

inline constexpr wchar_t kSettingsRoot[] = L"Dynamic\\QVO\\Settings\\";

// A browser that has shown one page, and a site whose verdict the test chooses.
class PageScenario : public ScenarioTest {
 protected:
  PageScenario() { standin::SeedUserSettings(); }

  void Start(BrowserType browser, standin::Verdict verdict) {
    StartBrowser(browser);
    Host().Web().SetVerdict(L"other.example", VerdictNamed("safe"));
    Rate(std::move(verdict));
  }

  void Start(BrowserType browser, std::string_view verdict) {
    Start(browser, VerdictNamed(verdict));
  }
  void Rate(standin::Verdict verdict) {
    Host().Web().SetVerdict(L"site.example", std::move(verdict));
  }

  // The resource name of the block page in the tab; empty on any other page.
  [[nodiscard]] std::wstring BlockPage() {
    const std::wstring& url = Window().Url();
    const bool own = url.starts_with(standin::BlockPageBaseUrl(Host().Profile().type));
    return own ? url.substr(url.rfind(L'/') + 1) : L"";
  }

  // "Green", "Red" and so on.
  [[nodiscard]] std::wstring Colour() {
    const auto statusClass = Host().Profile().type == kBrowserTypeChrome
                                 ? Toolbar().Attribute(L"BROWSER_ACTION_UIELEMENT", L"default_icon")
                                 : Toolbar().Attribute(L"voTB_StatusBar", L"voRating");
    return statusClass ? statusClass->substr(statusClass->rfind(L'_') + 1) : L"";
  }

  [[nodiscard]] static std::wstring Key(std::wstring_view path) {
    return Format(L"{}{}", kSettingsRoot, path);
  }

  // All counters, as "BadViewed=1 SitesProtected=2".
  [[nodiscard]] std::wstring Counters() {
    std::wstring text;
    std::vector<std::wstring> names = Settings().ValueNames(Key(L"Statistics"));
    std::ranges::sort(names);
    for (const std::wstring& name : names) {
      text += Format(L"{}{}={}", text.empty() ? L"" : L" ", name,
                     Settings().Dword(Key(L"Statistics"), name).value_or(0));
    }
    return text;
  }

  // Those about blocked pages, since the last look.
  [[nodiscard]] static std::vector<std::wstring> TakePings() {
    std::vector<std::wstring> pings = probe::TakeRecords("ping");
    std::erase_if(pings, [](const std::wstring& ping) { return !ping.starts_with(L"1100"); });
    return pings;
  }
};

}  // namespace vo
