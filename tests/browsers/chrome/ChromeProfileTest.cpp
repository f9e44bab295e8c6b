#include "browsers/chrome/ChromeProfile.h"
#include "support/Encoding.h"
#include "support/Json.h"
#include "support/Text.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

constexpr std::wstring_view kPretty =
    LR"({
   "default_search_provider": {
      "icon_url": "https://search.talvor.example/favicon.ico",
      "keyword": "talvor",
      "name": "Talvor Safe Search"
   },
   "extensions": {
      "chrome_url_overrides": {
         "newtab": [ "chrome-extension://kdmhpnaefclgiobjjcakdfemopinhbge/homePageRedirect.html" ]
      },
      "settings": {
         "fadjpmkgchobelinjhpamfckgdonbiem": {
            "install_state": 0,
            "manifest": {
               "current_locale": "de_DE",
               "description": "Sch\u00FCtzt :-} sofort",
               "import": [ "kdmhpnaefclgiobjjcakdfemopinhbge" ]
            },
            "state": 1
         },
         "kdmhpnaefclgiobjjcakdfemopinhbge": {
            "disable_reasons": 1,
            "state": 0,
            "version": 1
         }
      }
   }
}
)";

std::string Compact() { return WriteJson(*ParseJson(ToUtf8(kPretty))); }

class ChromeProfileTest : public ProductTest {
 protected:
  static std::pair<HRESULT, ChromeExtensionState> StateOf(const wchar_t* id) {
    ChromeExtensionState state = kChromeExtStateUnrecognized;
    const HRESULT result = GetChromeExtensionState(id, state);
    return {result, state};
  }

  static std::pair<HRESULT, bool> Disabled(const wchar_t* id) {
    bool disabled = false;
    const HRESULT result = IsExtensionDisabled(id, disabled);
    return {result, disabled};
  }

  static void ExpectNoAnswers() {
    EXPECT_HRESULT_FAILED(StateOf(kSafeSearchExtensionId).first);
    EXPECT_EQ(Disabled(kSafeSearchExtensionId), std::pair(E_FAIL, true));
    EXPECT_FALSE(IsOwnNewTabOverridePresent());
  }

  void ExpectContent(const std::string& expected) {
    std::string content;
    EXPECT_EQ(ReadFileBytes(Chrome().Path(), content), S_OK);
    EXPECT_TRUE(content == expected);
  }
};

TEST_F(ChromeProfileTest, AnswersFromCompactAndPrettyFiles) {
  for (const std::string& text :
       {Compact(), ToUtf8(kPretty), ToUtf8(ReplaceAll(kPretty, L"   ", L"  ")),
        ToUtf8(ReplaceAll(kPretty, L"\n", L"\r\n"))}) {
    SCOPED_TRACE(text);
    Chrome().Write(text);
    EXPECT_EQ(StateOf(kSafeSearchExtensionId), std::pair(S_OK, kChromeExtStateEnabled));
    EXPECT_EQ(StateOf(kHomePageExtensionId), std::pair(S_OK, kChromeExtStateDisabledByUser));
    EXPECT_EQ(StateOf(kCompanionExtensionId), std::pair(E_FAIL, kChromeExtStateNotInstalled));
    EXPECT_EQ(Disabled(kSafeSearchExtensionId), std::pair(S_OK, false));
    EXPECT_EQ(Disabled(kHomePageExtensionId), std::pair(S_OK, true));
    EXPECT_EQ(Disabled(kCompanionExtensionId), std::pair(E_FAIL, true));
    EXPECT_TRUE(IsOwnNewTabOverridePresent());

    bool isDefault = false;
    EXPECT_EQ(IsOwnSearchProviderDefault(isDefault), S_OK);
    EXPECT_EQ(isDefault, text != Compact());

    std::wstring locale;
    size_t position = 1;
    EXPECT_EQ(GetChromeCurrentLocale(locale, position), S_OK);
    EXPECT_EQ(locale, LR"("de_DE")");
    EXPECT_EQ(position, text.find(R"("current_locale")"));
    ExpectContent(text);
  }
}

TEST_F(ChromeProfileTest, TakesTheFirstFileThatHoldsExtensionSettings) {
  EXPECT_EQ(StateOf(kSafeSearchExtensionId), std::pair(E_FAIL, kChromeExtStateNoPreferences));
  EXPECT_THAT(Traces().back(), HasSubstr(L"has state 5")) << "no more than information";
  EXPECT_THAT(Traces(),
              testing::Contains(HasSubstr(
                  LR"(Application Data\Google\Chrome\User Data\Default\Protected Preferences)")));

  const auto withState = [](std::string_view state) {
    return R"({"extensions":{"settings":{"id":{"state":)" + std::string{state} + "}}}}";
  };
  Chrome().Write(R"({"extensions":{"settings":{}}})", L"Secure Preferences");
  Chrome().Write(withState("2"), L"Protected Preferences");
  EXPECT_EQ(StateOf(L"id").second, kChromeExtStateUnrecognized);
  WriteTestFile(
      Chrome().Folder() +
          LR"(\Local Settings\Application Data\Google\Chrome\User Data\Default\Preferences)",
      withState("0"));
  EXPECT_EQ(StateOf(L"id").second, kChromeExtStateDisabled);
  Chrome().Write(withState("1"));
  EXPECT_EQ(StateOf(L"id").second, kChromeExtStateEnabled);
  Chrome().Write(withState(""), L"Secure Preferences");
  EXPECT_EQ(StateOf(L"id"), std::pair(E_FAIL, kChromeExtStateNone));

  EXPECT_EQ(StateOf(nullptr), std::pair(E_INVALIDARG, kChromeExtStateNone));
  EXPECT_EQ(Disabled(L""), std::pair(E_INVALIDARG, true));
}

TEST_F(ChromeProfileTest, FindsTheSafeSearchIdAnywhereAndDoesWithoutALocale) {
  bool present = true;
  EXPECT_EQ(IsFixedExtensionIdPresent(present), E_FAIL);
  Chrome().Write(R"("extensions":"settings":"state":)");
  EXPECT_EQ(IsFixedExtensionIdPresent(present), S_OK);
  EXPECT_FALSE(present);
  EXPECT_THAT(Traces().back(), testing::Not(HasSubstr(kSafeSearchExtensionId)));
  Chrome().Write(R"(FADJPMKGCHOBELINJHPAMFCKGDONBIEM "extensions":"settings":"state":)");
  EXPECT_EQ(IsFixedExtensionIdPresent(present), S_OK);
  EXPECT_TRUE(present);
  EXPECT_THAT(Traces().back(), HasSubstr(kSafeSearchExtensionId));

  std::wstring locale = L"before";
  size_t position = 1;
  EXPECT_EQ(GetChromeCurrentLocale(locale, position), S_OK);
  EXPECT_EQ(locale, L"before");
}

TEST_F(ChromeProfileTest, DamagedFilesFailAndStayAsTheyAre) {
  const std::string whole = Compact();
  const size_t secondBlock = whole.find("disable_reasons");
  const std::string head =
      R"({"extensions":{"settings":{"fadjpmkgchobelinjhpamfckgdonbiem":{"state":1,"a":)";
  constexpr size_t kMany = 1'000'000;
  for (const std::string& text : {
           std::string{},
           whole.substr(0, secondBlock),
           std::string{whole}.insert(secondBlock, 1, '\0'),
           head + std::string(kMany, '\xFF'),
           head + std::string(kMany, '{'),
           head + std::string(kMany, '['),
           head + '"' + std::string(kMany + 1, '\\'),
       }) {
    SCOPED_TRACE(text.substr(0, 100));
    Chrome().Write(text);
    ExpectNoAnswers();
    ExpectContent(text);
  }
}

TEST_F(ChromeProfileTest, AFileThatChromeHoldsIsNotRead) {
  Chrome().Write(Compact());
  const auto hold = [&](DWORD access) {
    return AdoptFile(CreateFileW(Chrome().Path().c_str(), access, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
  };
  {
    const UniqueHandle writer = hold(GENERIC_WRITE);
    ExpectNoAnswers();
  }
  {
    // Chrome locks the whole file while it writes it.
    const UniqueHandle locker = hold(GENERIC_READ);
    OVERLAPPED whole{};
    ASSERT_TRUE(LockFileEx(locker.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                           MAXDWORD, MAXDWORD, &whole));
    ExpectNoAnswers();
  }
  const UniqueHandle reader = hold(GENERIC_READ);
  EXPECT_EQ(StateOf(kSafeSearchExtensionId).first, S_OK);
  EXPECT_EQ(Disabled(kSafeSearchExtensionId),
            std::pair(HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION), true));
  ExpectContent(Compact());
}

}  // namespace
}  // namespace vo
