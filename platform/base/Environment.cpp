#include "sdk/base/Environment.h"

#include <versionhelpers.h>

#include "platform/base/Silo.h"
#include "platform/common/Installation.h"
#include "platform/probe/Probe.h"
#include "support/Files.h"
#include "support/Format.h"

namespace qk {

using namespace vo;
using namespace vo::standin;

namespace {

constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::optional<std::wstring> Expand(std::wstring_view text) {
  std::wstring expanded;
  for (size_t open = 0; (open = text.find(L'%')) != std::wstring_view::npos;) {
    const size_t close = text.find(L'%', open + 1);
    if (close == std::wstring_view::npos) break;
    const std::wstring name{text.substr(open + 1, close - open - 1)};
    const std::optional<std::wstring> value = ReadInstallationValue(name.c_str());
    if (!value) return std::nullopt;
    expanded.append(text.substr(0, open)).append(*value);
    text.remove_prefix(close + 1);
  }
  return expanded.append(text);
}

// A language's folder is named by its id: "0409". English stands in for a language that has none.
std::optional<std::wstring> FindInLanguageFolders(const wchar_t* directory, const wchar_t* fileName,
                                                  LANGID& language) {
  for (const LANGID candidate : {GetUserDefaultUILanguage(), kEnglish}) {
    std::wstring path = JoinPath(directory, Format(L"{:04X}\\{}", candidate, fileName));
    if (!PathExists(path)) continue;
    language = static_cast<LANGID>(probe::Knob("qkBase.Language", candidate));
    return path;
  }
  return std::nullopt;
}

bool Passes(const char* operation) { return probe::Call(operation) == S_OK; }

}  // namespace

bool QkExpandPathVariables(const wchar_t* text, wchar_t* buffer, uint32_t* size) noexcept {
  return GiveText(Passes("qkBase.ExpandPathVariables") ? Expand(text) : std::nullopt, buffer, size);
}

bool QkGetSharedComponentsDirectory(wchar_t* buffer, uint32_t* size) noexcept {
  return GiveText(Passes("qkBase.GetSharedComponentsDirectory")
                      ? ReadInstallationValue(kSharedComponentsValue)
                      : std::nullopt,
                  buffer, size);
}

bool QkFindLocalizedFile(const wchar_t* directory, const wchar_t* fileName, wchar_t* buffer,
                         uint32_t* size, LANGID* language) noexcept {
  return GiveText(Passes("qkBase.FindLocalizedFile")
                      ? FindInLanguageFolders(directory, fileName, *language)
                      : std::nullopt,
                  buffer, size);
}

bool IsWindows64Bit() noexcept { return true; }

bool IsOsAtLeastLevelA() noexcept { return IsWindowsXPOrGreater(); }

bool IsOsAtLeastVista() noexcept {
  return probe::Knob("qkBase.IsOsAtLeastVista", IsWindowsVistaOrGreater()) != 0;
}

bool IsOsAtLeastWin81() noexcept {
  return probe::Knob("qkBase.IsOsAtLeastWin81", IsWindows8Point1OrGreater()) != 0;
}

}  // namespace qk
