#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "runtime/text/Utf8Buffer.h"

namespace vo {
namespace {

TEST(Utf8BufferTest, OnlyWholePairsAreCombinedAndALoneHalfIsReplaced) {
  const std::pair<const wchar_t*, std::string_view> cases[] = {
      {nullptr, ""},
      {L"abc", "abc"},
      {L"a\u00E9\u20AC", "a\xC3\xA9\xE2\x82\xAC"},
      {L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {L"z\xD83D", "z\xEF\xBF\xBD"},
      {L"\xD83D<z", "\xEF\xBF\xBD<z"},
      {L"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {L"\xDC00", "\xEF\xBF\xBD"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(CUtf8Buffer{text}.View(), bytes);
}

TEST(Utf8BufferTest, StartsWithRoomForTwiceItsTextAndDoublesWhenFull) {
  EXPECT_EQ(CUtf8Buffer{nullptr}.Capacity(), 0U);
  EXPECT_EQ(CUtf8Buffer{nullptr}.Data(), nullptr);
  EXPECT_EQ(CUtf8Buffer{L""}.Capacity(), 256U);
  EXPECT_EQ(CUtf8Buffer{std::wstring(128, L'a')}.Capacity(), 256U);
  EXPECT_EQ(CUtf8Buffer{std::wstring(129, L'a')}.Capacity(), 258U);
  EXPECT_EQ(CUtf8Buffer{std::wstring(200, L'\u20AC')}.Capacity(), 800U) << "400, then doubled";
  EXPECT_EQ(CUtf8Buffer{std::wstring(200, L'a')}.Capacity(), 400U);

  CUtf8Buffer buffer{std::wstring(128, L'\u00E9')};
  EXPECT_EQ(buffer.Capacity(), 256U);
  EXPECT_EQ(buffer.Size(), 256U);
  buffer.AppendWide(L"\u00E9");
  EXPECT_EQ(buffer.Capacity(), 512U);
  std::string expected;
  for (int i = 0; i < 129; ++i) expected += "\xC3\xA9";
  EXPECT_EQ(buffer.View(), expected);

  const char* data = buffer.Data();
  std::ignore = buffer.Grow(254);
  EXPECT_EQ(buffer.Data(), data) << "what fits moves nothing";
  std::ignore = buffer.Grow(2000);
  EXPECT_EQ(buffer.Capacity(), 2258U) << "more than twice";
  EXPECT_EQ(buffer.View(), expected);
}

TEST(Utf8BufferTest, ATerminatorIsTheCallersAndAnOverflowThrows) {
  CUtf8Buffer buffer{L"abc"};
  *buffer.Grow(1) = '\0';
  EXPECT_EQ(buffer.Size(), 3U);
  EXPECT_STREQ(buffer.Data(), "abc");
  try {
    std::ignore = buffer.Grow(SIZE_MAX - 2);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& exception) {
    EXPECT_STREQ(exception.what(), "newsize < m_size: overflow");
  }
  EXPECT_EQ(buffer.View(), "abc");
}

}  // namespace
}  // namespace vo
