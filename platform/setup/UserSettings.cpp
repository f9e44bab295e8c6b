#include "platform/setup/UserSettings.h"

#include <windows.h>

#include <sddl.h>

#include "platform/common/SettingsEditor.h"
#include "platform/setup/Check.h"
#include "support/Handles.h"

namespace vo::standin {
namespace {

std::wstring UserSid() {
  UniqueHandle token;
  alignas(TOKEN_USER) BYTE user[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
  DWORD size = 0;
  UniqueLocal<wchar_t> text;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()) ||
      !GetTokenInformation(token.Get(), TokenUser, user, sizeof(user), &size) ||
      !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, text.Put())) {
    Check(GetLastError(), "finding out who the user is");
  }
  return text.Get();
}

void Seed(const std::wstring& path, const SettingValues& defaults) {
  const SettingValues present = Settings().Values(path);
  for (const auto& [name, value] : defaults) {
    if (!present.contains(name)) Settings().Set(path, name, value);
  }
}

}  // namespace

std::wstring UserSettingsKey() { return LR"(Dynamic\QVO\Settings\Toolbar\)" + UserSid(); }

void SeedUserSettings() {
  const std::wstring toolbar = UserSettingsKey();
  const Bytes noTime(sizeof(int64_t));
  const SettingValues toolbarValues{
      {L"ShowSearchBox_IE", 1U},
      {L"ShowSearchBox_Chrome", 1U},
      {L"EnabledSafeSearchPerBrowser", 0U},
      {L"PopupDisplayedPerBrowser", 0U},
      {L"ComplianceScreenIndex_IE", 0U},
      {L"ComplianceScreenIndex_Chrome", 0U},
      {L"WaitTimeToShowSafeSearchPopup", noTime},
      {L"ChromeExtnTargetDate", noTime},
      {L"ChromeExtnShowPopupMaxCount", 5U},
      {L"ChromeExtnShowPopupCounter", 0U},
      {L"ChromeExtnPopupLastShownTime", noTime},
  };
  const SettingValues defaultSearchValues{
      {L"DefaultSearchOfferTargetDate", noTime}, {L"LastProductVersion_IE", L"0"},
      {L"LastProductVersion_Chrome", L"0"},      {L"PopupDisplayedPerBrowser", 0U},
      {L"IsTalvorSafeSearchDefault", 0U},
  };
  const SettingValues homePageValues{
      {L"LastProductVersion_IE", L"0"},
      {L"LastProductVersion_Chrome", L"0"},
      {L"HomePageDefaultURL", L"https://search.talvor.example/"},
      {L"PopupDisplayedPerBrowser", 0U},
      {L"IsTalvorHomePageDefault", 0U},
      {L"HomepageTargetDate", noTime},
      {L"HomePageSetDateForIE", noTime},
      {L"HomePageSetDateForChrome", noTime},
  };
  Seed(toolbar, toolbarValues);
  Seed(toolbar + LR"(\DefaultSearch)", defaultSearchValues);
  Seed(toolbar + LR"(\Homepage)", homePageValues);
}

}  // namespace vo::standin
