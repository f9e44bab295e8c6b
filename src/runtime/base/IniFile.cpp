/*
 * Reads a whole INI file on each call, decodes it to UTF-16 and leaves the search for the value to
 * FindIniValue.
 */
#include "runtime/base/IniFile.h"

#include <cstdlib>
#include <cstring>

#include "runtime/base/IniText.h"
#include "support/Files.h"

namespace vo {
namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";

// Empty when the bytes are no text. The text ends at a terminator in either encoding.
std::wstring Decode(const std::string& bytes) {
  // One place more than there are bytes is enough for either encoding, and keeps a terminator
  // behind the text.
  std::wstring text(bytes.size() + 1, L'\0');
  if (bytes.size() > kUtf16Mark.size() && bytes.starts_with(kUtf16Mark)) {
    // An odd last byte is dropped: 7 bytes with the mark give (7 - 2) / 2 = 2 units.
    const size_t units = (bytes.size() - kUtf16Mark.size()) / sizeof(wchar_t);
    memcpy(text.data(), bytes.data() + kUtf16Mark.size(), units * sizeof(wchar_t));
  } else if (mbstowcs_s(nullptr, text.data(), text.size(), bytes.c_str(), _TRUNCATE) != 0) {
    return {};
  }
  text.resize(wcslen(text.c_str()));
  return text;
}

}  // namespace

std::wstring ReadIniString(std::wstring_view section, std::wstring_view key,
                           std::wstring_view fallback, const std::wstring& file) {
  std::string bytes;
  if (FAILED(ReadFileBytes(file, bytes))) return std::wstring{fallback};
  // The value found is a view into the decoded temporary, so it has to be copied within this one
  // statement.
  return std::wstring{FindIniValue(Decode(bytes), section, key).value_or(fallback)};
}

}  // namespace vo
