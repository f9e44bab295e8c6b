#include "search/provider/SearchProviderInfo.h"

#include "runtime/Trace.h"
#include "runtime/resources/LocalizedResources.h"

namespace vo {
namespace {

enum class StringId : UINT {
  kSearchUrl = 6120,
  kPartnerCredit = 6122,
  kProviderUrl = 6125,
  kProviderDescription = 6126,
  kProviderUrlIE = 6190,
  kSearchHomeUrl = 6199,
  kSearchUrlIE = 6203,
  kSearchUrlChrome = 6204,
  kSuggestUrl = 6210,
};

struct BrowserStrings {
  StringId searchUrl;
  StringId providerUrl;
  StringId extraText2;
};

constexpr BrowserStrings StringsOf(BrowserType browser) {
  using enum StringId;
  switch (browser) {
    case kBrowserTypeIE: return {kSearchUrlIE, kProviderUrlIE, kSearchUrl};
    case kBrowserTypeChrome: return {kSearchUrlChrome, kProviderUrlIE, kProviderDescription};
    default: return {kSearchUrl, kProviderUrl, kProviderDescription};
  }
}

constexpr const wchar_t* SuggestionLanguageOf(LANGID language) {
  switch (PRIMARYLANGID(language)) {
    case LANG_GERMAN: return L"de";
    case LANG_SPANISH: return L"es";
    case LANG_FRENCH: return L"fr";
    case LANG_JAPANESE: return L"ja";
    case LANG_PORTUGUESE: return L"pt";
    default: return L"en";
  }
}

std::wstring LoadOrTrace(StringId id) {
  std::wstring text = LoadResourceString(id);
  if (text.empty()) TraceError(L"String {} is missing", static_cast<UINT>(id));
  return text;
}

}  // namespace

SearchProviderInfo SearchProviderInfo::Load(BrowserType browser, LANGID language) {
  const BrowserStrings strings = StringsOf(browser);
  return {.searchUrlTemplate = LoadOrTrace(strings.searchUrl),
          .searchHomeUrl = LoadOrTrace(StringId::kSearchHomeUrl),
          .extraText1 = LoadOrTrace(StringId::kPartnerCredit),
          .suggestUrlTemplate = LoadOrTrace(StringId::kSuggestUrl),
          .providerUrlTemplate = LoadOrTrace(strings.providerUrl),
          .extraText2 = LoadOrTrace(strings.extraText2),
          .languageCode = SuggestionLanguageOf(language),
          .providerSuggestUrl = LoadOrTrace(StringId::kSuggestUrl),
          .needsFormatting = true};
}

}  // namespace vo
