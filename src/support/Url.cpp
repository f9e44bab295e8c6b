#include "support/Url.h"

#include <algorithm>

#include "support/Encoding.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr auto kNotFound = std::wstring_view::npos;

constexpr bool IsLetter(wchar_t c) { return ToLower(c) >= L'a' && ToLower(c) <= L'z'; }

bool IsScheme(std::wstring_view text) {
  return !text.empty() && IsLetter(text.front()) && std::ranges::all_of(text, [](wchar_t c) {
    return IsLetter(c) || IsDigit(c) || c == L'+' || c == L'-' || c == L'.';
  });
}

// Takes from `rest` what stands before the first of the delimiters.
std::wstring_view TakeUntil(std::wstring_view& rest, std::wstring_view delimiters) {
  const std::wstring_view taken = rest.substr(0, rest.find_first_of(delimiters));
  rest.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::wstring_view& rest, std::wstring_view prefix) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  return true;
}

bool ReadPort(std::wstring_view digits, CUrl& url) {
  uint32_t port = 0;
  for (const wchar_t c : digits) {
    if (!IsDigit(c)) return false;
    port = port * 10 + static_cast<uint32_t>(c - L'0');
    if (port > UINT16_MAX) return false;
  }
  if (!digits.empty()) url.port = static_cast<uint16_t>(port);
  return true;
}

bool ReadAuthority(std::wstring_view authority, CUrl& url) {
  if (const size_t at = authority.rfind(L'@'); at != kNotFound) {
    url.userInfo = authority.substr(0, at);
    authority.remove_prefix(at + 1);
  }
  // The colons of an IPv6 address stand between brackets.
  const size_t colon = authority.find(L':', authority.starts_with(L'[') ? authority.find(L']') : 0);
  url.host = authority.substr(0, colon);
  return colon == kNotFound || ReadPort(authority.substr(colon + 1), url);
}

}  // namespace

std::optional<CUrl> CrackUrl(std::wstring_view text) noexcept {
  CUrl url;
  if (!CrackUrl(text, url)) return std::nullopt;
  return url;
}

bool CrackUrl(std::wstring_view text, CUrl& url) noexcept {
  url.scheme = TakeUntil(text, L":");
  if (!IsScheme(url.scheme) || !Skip(text, L":")) return false;
  if (Skip(text, L"//") && !ReadAuthority(TakeUntil(text, L"/\\?#"), url)) return false;
  url.path = TakeUntil(text, L"?#");
  url.extraInfo = text;
  if (Skip(text, L"?")) url.query = TakeUntil(text, L"#");
  if (Skip(text, L"#")) url.fragment = text;
  return true;
}

std::optional<std::wstring_view> FindQueryParameter(std::wstring_view query,
                                                    std::wstring_view name) noexcept {
  do {
    std::wstring_view parameter = TakeUntil(query, L"&");
    if (EqualsNoCase(TakeUntil(parameter, L"="), name)) {
      Skip(parameter, L"=");
      return parameter;
    }
  } while (Skip(query, L"&"));
  return std::nullopt;
}

std::wstring PercentEncode(std::wstring_view text, std::string_view keep) {
  constexpr std::string_view kUnreserved = "-._~";
  constexpr wchar_t kHexDigits[] = L"0123456789ABCDEF";
  std::wstring encoded;
  for (const char c : ToUtf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsLetter(byte) || IsDigit(byte) || kUnreserved.find(c) != kNotFound ||
        keep.find(c) != kNotFound) {
      encoded += static_cast<wchar_t>(byte);
    } else {
      encoded += L'%';
      encoded += kHexDigits[byte >> 4];
      encoded += kHexDigits[byte & 0xF];
    }
  }
  return encoded;
}

std::wstring PercentDecode(std::wstring_view text) {
  const std::string bytes = ToUtf8(text);
  const auto digitAt = [&](size_t at) {
    return at < bytes.size() ? HexDigitValue(static_cast<unsigned char>(bytes[at])) : -1;
  };
  std::string decoded;
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '%' && digitAt(at + 1) >= 0 && digitAt(at + 2) >= 0) {
      decoded += static_cast<char>(digitAt(at + 1) << 4 | digitAt(at + 2));
      at += 2;
    } else {
      decoded += bytes[at];
    }
  }
  return FromUtf8(decoded);
}

std::wstring WithoutCredentials(std::wstring_view url) {
  std::wstring plain{url};
  if (const std::optional<CUrl> parts = CrackUrl(url); parts && !parts->userInfo.empty()) {
    const auto start = static_cast<size_t>(parts->userInfo.data() - url.data());
    plain.erase(start, parts->userInfo.size() + std::wstring_view{L"@"}.size());
  }
  return plain;
}

}  // namespace vo
