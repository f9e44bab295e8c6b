#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/host/web/Web.h"

namespace vo::standin {

inline constexpr wchar_t kStartPage[] = L"https://start.example/";

// Below the program folder.
inline constexpr wchar_t kSitesFolder[] = L"Sites";

// Its message says what is wrong, in words for whoever edited the file.
struct SiteFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Takes the verdicts from the text of a verdict file; sites/verdicts.json explains the form.
void ReadVerdicts(std::string_view json, CWeb& web);

// Takes verdicts.json, site.css and the pages from a folder. The page of "shop.example/basket" is
// the file shop.example/basket.html, and that of the host itself shop.example.html.
void LoadSampleSites(const std::wstring& folder, CWeb& web);

}  // namespace vo::standin
