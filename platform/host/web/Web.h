#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/web/Verdict.h"
#include "support/Text.h"

namespace vo::standin {

inline constexpr wchar_t kSiteStyleSheet[] = L"res://site.css";

// All the sites that the stand-in browser can reach. A place is a host ("shop.example") or a host
// and a path ("shop.example/basket"); an address gets the longest place that it lies under.
class CWeb {
 public:
  CWeb();

  void SetVerdict(std::wstring_view place, Verdict verdict);

  // In the markup, "{{url}}" and "{{host}}" stand for those of the address, and "{{?name}}" for one
  // of its query parameters.
  void SetPage(std::wstring_view place, std::wstring_view markup);

  // What the pages name as kSiteStyleSheet, in UTF-8.
  void SetStyleSheet(std::string styleSheet) { m_styleSheet = std::move(styleSheet); }
  [[nodiscard]] const std::string& StyleSheet() const noexcept { return m_styleSheet; }

  // Untested for a place that has none, and unrated for an address without a host.
  [[nodiscard]] std::shared_ptr<const Verdict> VerdictFor(std::wstring_view url) const noexcept;

  // An address without a page gets one that says so.
  [[nodiscard]] std::wstring PageFor(std::wstring_view url) const;

 private:
  template <class Value>
  using ByPlace = std::map<std::wstring, std::map<std::wstring, Value, LessNoCase>, LessNoCase>;

  ByPlace<std::shared_ptr<const Verdict>> m_verdicts;
  ByPlace<std::wstring> m_pages;
  std::string m_styleSheet;
  const std::shared_ptr<const Verdict> m_untested;
  const std::shared_ptr<const Verdict> m_unrated;
};

// Empty for an address without one.
[[nodiscard]] std::wstring_view HostOf(std::wstring_view url) noexcept;

}  // namespace vo::standin
