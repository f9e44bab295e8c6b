// Taking addresses apart, and escaping text for them. Needs nothing of Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vo {

// The parts of an address as they are written: nothing is decoded or changed in case. They are
// views into the text that was cracked.
struct CUrl {
  std::wstring_view scheme;
  std::wstring_view userInfo;  // before the "@"
  std::wstring_view host;      // empty for "about:blank" and its like
  std::optional<uint16_t> port;
  std::wstring_view path;
  std::wstring_view query;      // without the "?"
  std::wstring_view fragment;   // without the "#"
  std::wstring_view extraInfo;  // all that follows the path, as it stands
};

// Finds the host where a browser finds it: after the last "@", and before a backslash as well as a
// slash. Fails without a scheme, or with a port that is no port.
[[nodiscard]] std::optional<CUrl> CrackUrl(std::wstring_view text) noexcept;
// The same, but where the text does not split `url` keeps the parts taken before that.
[[nodiscard]] bool CrackUrl(std::wstring_view text, CUrl& url) noexcept;

// The address without the user name and password that it may carry. One that does not parse as an
// address, such as a bare host name, stays as it is.
[[nodiscard]] std::wstring WithoutCredentials(std::wstring_view url);

// The first parameter of that name, in any case; its value is still escaped.
[[nodiscard]] std::optional<std::wstring_view> FindQueryParameter(std::wstring_view query,
                                                                  std::wstring_view name) noexcept;

// Escapes each UTF-8 byte of the text except letters, digits, "-._~" and the characters in `keep`.
[[nodiscard]] std::wstring PercentEncode(std::wstring_view text, std::string_view keep = {});

// Reads escapes as UTF-8. A "%" that begins no escape stays.
[[nodiscard]] std::wstring PercentDecode(std::wstring_view text);

}  // namespace vo
