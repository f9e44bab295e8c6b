#pragma once

#include <windows.h>

#include <string>

#include "sdk/host/BrowserType.h"

namespace vo {

// The partner's addresses for one browser, from the localized strings. One that is missing is
// empty.
struct SearchProviderInfo {
  std::wstring searchUrlTemplate;  // seven "%s" for the product's values, and "{searchTerms}"
  std::wstring searchHomeUrl;
  std::wstring extraText1;
  std::wstring suggestUrlTemplate;   // "{searchTerms}" and "{language}"
  std::wstring providerUrlTemplate;  // for the browser's own list of search providers
  std::wstring extraText2;
  std::wstring languageCode;
  std::wstring providerSuggestUrl;
  bool needsFormatting = false;  // while searchUrlTemplate lacks the product's values

  [[nodiscard]] static SearchProviderInfo Load(BrowserType browser, LANGID language);
};

}  // namespace vo
