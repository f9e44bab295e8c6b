#include <gtest/gtest.h>

#include "browsers/portal/PortalQuery.h"

namespace vo {
namespace {

TEST(PortalQuery, NamesTheProductAndItsYear) {
  const std::pair<PortalProduct, std::wstring> cases[] = {
      {{L"TQS", L"5"}, L"&product=keyvane"},
      {{L"tsh", L"22", 22, 0, L"BETA"}, L"&product=beta&year=2015"},
      {{L"TSH", L"22", 22, 0}, L"&product=tsh&year=2015"},
      {{L"tspl", L"22", 21, 5, L"retail"}, L"&product=tspl&year=2015"},
      {{L"tspl", L"2015", 22, 4, L"beta"}, L"&product=tspl&year=2015"},
      {{L"tspl", L"22", 22, 4}, L"&product="},
      {{L"tsh", L"23", 23, 5}, L"&product="},
      {{L"tnz", L"3"}, L"&product=tnz&year=3"},
      {{L"Tgd", L"4"}, L"&product=tgd&year=4"},
      {{L"TOMN", L"21"}, L"&product=tomn&year=2014"},
      {{L"tomn", L"20"}, L"&product=tomn&year=2013"},
      {{L"tomn", L"19"}, L"&product=tomn&year="},
      {{L"other", L"2015"}, L"&product="},
  };
  for (const auto& [product, params] : cases) EXPECT_EQ(ProductAndYearParams(product), params);
}

TEST(PortalQuery, TakesOutWhatFirefoxMustNotSend) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"p?a=1&lang=en&plid=7&b=2", L"p?a=1&b=2"},
      {L"p?a=1&LANG=en", L"p?a=1&LANG=en"},
      {L"p?a=1&psn&&b=2", L"p?a=1&psn&&b=2"},
      {L"p?a=1&flag", L"p?a=1"},
      {L"p?a=1&=2", L"p?a=1"},
      {L"p?&lang=en&psn=1", L"p?&lang=en&psn=1"},
      {L"p?lang=en&plid=7", L"p?"},
      {L"p&lang=en&a=1", L"p&a=1"},
  };
  for (const auto& [url, filtered] : cases) EXPECT_EQ(FilterPortalLinkParams(url), filtered);
}

}  // namespace
}  // namespace vo
