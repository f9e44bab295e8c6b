/*
 * Splits a random text as an address and checks the rules for its parts and for the links and
 * headers built from it.
 */
#include "controller/blocking/BlockPages.h"
#include "controller/extension/Referer.h"
#include "runtime/text/SiteDomain.h"
#include "runtime/text/UrlParameter.h"
#include "search/text/SearchUrl.h"
#include "support/Url.h"
#include "tests/fuzz/Fuzzer.h"

void vo::Try(std::wstring_view text) {
  if (const std::optional<CUrl> url = CrackUrl(text)) {
    Require(LiesWithin(url->host, text) && HasNoneOf(url->host, L"/\\?#@"));
    Require(HasNoneOf(url->path, L"?#"));
    Require(HasNoneOf(FindQueryParameter(url->query, L"q").value_or(L""), L"&#"));
    // Removing credentials takes away the user info and its @ and nothing else: for u:p@host that
    // is 3 + 1 characters.
    const std::wstring plain = WithoutCredentials(text);
    Require(plain.size() == text.size() - (url->userInfo.empty() ? 0 : url->userInfo.size() + 1));
  }
  Require(ReduceToSiteDomain(text).size() <= text.size());
  std::ignore = ClassifySearchUrl(text, text.size() % 2 == 0);
  std::ignore = BreakIntoLines(text);

  const std::wstring referer = BuildRefererHeader(text, L"res://");
  // A header that is built has its first line break at the very end, so the text cannot start a
  // second header line.
  Require(referer.empty() || referer.find_first_of(L"\r\n") == referer.size() - 2);

  Require(HasNoneOf(ReportIssueLink(L"https://report.example/", text), L"'\"<>\\\r\n"));
  Require(EncodeUrlParameter(text, 100).size() <= kLongestProductUrl - 100);
}
