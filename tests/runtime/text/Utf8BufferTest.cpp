#include <gtest/gtest.h>

#include "runtime/text/Utf8Buffer.h"

namespace vo {
namespace {

TEST(Utf8BufferTest, OnlyWholePairsAreCombined) {
  const std::pair<const wchar_t*, std::string_view> cases[] = {
      {nullptr, ""},
      {L"a\u00E9\u20AC", "a\xC3\xA9\xE2\x82\xAC"},
      {L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {L"z\xD83D", "z"},
      {L"\xD83D<z", "<z"},
      {L"\xD83D\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {L"\xDC00", "\xED\xB0\x80"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(CUtf8Buffer{text}.View(), bytes);
}

}  // namespace
}  // namespace vo
