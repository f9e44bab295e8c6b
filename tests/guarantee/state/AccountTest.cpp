#include <gtest/gtest.h>

#include "guarantee/state/Account.h"

namespace vo {
namespace {

TEST(Accounts, AreTheSameUnlessKnownToDiffer) {
  using enum AccountMatch;
  const struct {
    Account stored;
    ProductAccount product;
    AccountMatch match;
  } rows[] = {
      {{L"", L"a@x"}, {{L"2", L"b@x"}, true}, kSame},

      {{L"1", L"a@x"}, {{L"1", L"a@x"}, true}, kSame},
      {{L"1", L"a@x"}, {{L"1", L""}, true}, kSame},
      {{L"1", L"a@x"}, {{L"1", L"b@x"}, true}, kSameWithNewEmail},
      {{L"1", L"a@x"}, {{L"", L"b@x"}, true}, kSame},
      {{L"id", L"a@x"}, {{L"ID", L"a@x"}, true}, kDifferent},

      {{L"1", L"a@x"}, {{L"1", L"b@x"}, false}, kSame},
      {{L"1", L"a@x"}, {{L"2", L"a@x"}, false}, kDifferent},
      {{L"1", L"a@x"}, {{L"", L"a@x"}, false}, kSame},
      {{L"1", L""}, {{L"", L"b@x"}, false}, kSame},
      {{L"1", L"a@x"}, {{L"", L""}, false}, kDifferent},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CompareAccounts(row.stored, row.product), row.match) << "row " << &row - rows;
  }
}

}  // namespace
}  // namespace vo
