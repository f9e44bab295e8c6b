#include <stdexcept>

#include "runtime/Trace.h"
#include "support/Handles.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

std::wstring StringOf(const CSandbox& sandbox, UINT id) {
  const std::wstring path = JoinPath(sandbox.LanguageFolder(), L"0409\\voUICtlr.loc");
  const UniqueModule module{LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
  const wchar_t* text = nullptr;
  const int length =
      module ? LoadStringW(module.Get(), id, reinterpret_cast<wchar_t*>(&text), 0) : 0;
  return {text, static_cast<size_t>(length)};
}

// A test whose resources went nowhere would run on the installed ones and prove nothing of its own.
TEST(OwnResources, ThatNameAModuleOfNoLanguageFailTheTest) {
  EXPECT_THROW(
      CSandbox(ProgramFiles::kShared,
               OwnResources{}.String(5123, L"ours").String(5124, L"lost", L"voUICtrl.loc")),
      std::invalid_argument);

  const CSandbox sandbox{ProgramFiles::kShared, OwnResources{}.String(5123, L"ours")};
  EXPECT_EQ(StringOf(sandbox, 5123), L"ours");
}

using TraceRing = ProductTest;

TEST_F(TraceRing, StartsEmptyForEachListener) {
  TraceInfo(L"a line of an earlier test");
  StopWatching();
  Watch(GetModuleHandleW(nullptr));
  EXPECT_THAT(Traces(), IsEmpty());

  TraceInfo(L"a line of this one");
  EXPECT_THAT(Traces(), ElementsAre(EndsWith(L"a line of this one")));
}

}  // namespace
}  // namespace vo
