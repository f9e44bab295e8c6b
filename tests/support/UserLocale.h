#pragma once

#include "platform/common/ImportPatch.h"

namespace vo {

// While it lives, one module sees this user-interface language and nation.
class CUserLocale {
 public:
  CUserLocale(LANGID language, GEOID nation, HMODULE module = GetModuleHandleW(nullptr)) noexcept
      : m_language{module, "GetUserDefaultUILanguage", &Language},
        m_nation{module, "GetUserGeoID", &Nation} {
    s_language = language;
    s_nation = nation;
  }

 private:
  static LANGID WINAPI Language() { return s_language; }
  static GEOID WINAPI Nation(GEOCLASS) { return s_nation; }

  static inline LANGID s_language = 0;
  static inline GEOID s_nation = 0;
  standin::CImportPatch m_language;
  standin::CImportPatch m_nation;
};

}  // namespace vo
