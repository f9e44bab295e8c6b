#include <gtest/gtest.h>

#include "runtime/product/Country.h"
#include "runtime/product/Edition.h"

namespace vo {
namespace {

TEST(EditionTest, CodesFollowTheProductIdAndItsVersion) {
  const struct {
    const wchar_t* id;
    uint32_t major;
    const wchar_t* edition;
    ShortCode shortCode;
  } cases[] = {
      {L"tgd", 21, L"TGD", {L"tgd", L"2014", L"tgd2014"}},
      {L"tsh", 22, L"TSH", {L"tsh", L"2015", L"tsh2015"}},
      {L"tnz", 16, L"TNZ", {L"tnz", L"1", L"tnz1"}},
      {L"tnz", 17, L"TNZ", {L"tnz", L"2010", L"tnz2010"}},
      {L"tomn", 3, L"OMN", {L"tomn", L"", L"tomn"}},
      {L"tomn", 4, L"OMN", {L"tomn", L"4", L"tomnv4"}},
      {L"tqs", 5, L"KVNS", {L"tqs", L"v5", L"tqsv5"}},
      {L"TQS", 0, L"TSPL", {L"tspl", L"1993", L"tspl1993"}},
  };
  for (const auto& expected : cases) {
    const ProductType type = ProductTypeOf(expected.id);
    EXPECT_STREQ(EditionCodeOf(type), expected.edition);
    EXPECT_EQ(ShortCodeOf(type, expected.major), expected.shortCode) << expected.shortCode.whole;
  }
}

TEST(EditionTest, DisplayNamesMatchWholeInAnyCase) {
  EXPECT_EQ(ProductCodeOfName(L"talvor OMNI premier"), L"TOMN");
  EXPECT_EQ(ProductCodeOfName(L"Talvor Shield"), L"TSH");
  EXPECT_EQ(ProductCodeOfName(L"Talvor Shield Max"), L"other");
}

TEST(EditionTest, TheFirstChannelFlagWins) {
  const std::tuple<uint32_t, const wchar_t*, const wchar_t*> cases[] = {
      {0xD0, L"v", L"sos"}, {0x210, L"v", L"oem"},  {0x80, L"v", L"oem"},
      {0x10, L"v", L"v"},   {0x10, L"", L"retail"}, {0x0F, L"v", L"retail"},
  };
  for (const auto& [flags, vendor, channel] : cases) EXPECT_EQ(ChannelOf(flags, vendor), channel);
}

TEST(EditionTest, VersionsMayLackNumbers) {
  const std::pair<const wchar_t*, Version> cases[] = {
      {L"22.5.0.10", {22, 5}}, {L"7", {7, 0}}, {L"", {}}, {L"..3..4b", {3, 4}}, {L"x.1", {0, 1}},
  };
  for (const auto& [text, version] : cases) EXPECT_EQ(ParseVersion(text), version) << text;
}

TEST(CountryTest, LanguageAndNationMustBothBeSupported) {
  uint64_t languages = 0;
  for (LANGID primary = 0; primary < 64; ++primary) {
    languages |= uint64_t{IsSupportedLocale(MAKELANGID(primary, 2), 94)} << primary;
  }
  EXPECT_EQ(languages, 0x205B1EC0U);

  std::wstring countries;
  for (GEOID nation = -1; nation < 300; ++nation) {
    if (!IsSupportedLocale(0x0409, nation)) continue;
    countries += std::wstring{CountryCodeOf(nation)} + std::to_wstring(nation) + L' ';
  }
  EXPECT_EQ(countries,
            L"AU12 BE21 BR32 CA39 DK61 FI77 FR84 DE94 IT118 JP122 NL176 NO177 ES217 SE221 CH223 "
            L"GB242 US244 ");
  EXPECT_EQ(CountryCodeOf(113), L"US");
}

}  // namespace
}  // namespace vo
