#include "platform/setup/PrivateMachine.h"
#include "support/Files.h"
#include "support/Handles.h"
#include "tests/support/SandboxTest.h"

namespace vo {
namespace {

using testing::StartsWith;
using testing::UnorderedElementsAre;

bool Exists(std::wstring_view path) {
  return GetFileAttributesW(std::wstring{path}.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// What stays is named rather than waited for, and the next run of the tests clears it.
TEST(PrivateMachine, NamesWhatIsStillOpenAndLeavesWhatIsLoadedOrKept) {
  standin::CPrivateMachine machine;
  const auto place = [&](std::wstring_view name) {
    const std::wstring path = machine.Path(name);
    WriteTestFile(path, "");
    const std::wstring module = JoinPath(standin::BuiltProductFolder(), L"MUI\\0409\\uiAlert.loc");
    EXPECT_TRUE(CopyFileW(module.c_str(), path.c_str(), FALSE));
    return path;
  };
  const std::wstring open = place(L"Open\\locked.txt");
  const std::wstring data = place(L"Data\\strings.loc");
  const std::wstring library = place(L"Library\\strings.dll");
  const std::wstring kept = place(L"Kept\\kept.txt");
  const std::wstring free = place(L"Free\\free.txt");

  UniqueHandle locked =
      AdoptFile(CreateFileW(open.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  UniqueModule asData{LoadLibraryExW(data.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
  const UniqueModule loaded{LoadLibraryW(library.c_str())};
  ASSERT_TRUE(locked && asData && loaded);
  machine.KeepUntilExit(kept);

  EXPECT_THAT(machine.Remove(), UnorderedElementsAre(StartsWith(open), StartsWith(data)));
  EXPECT_TRUE(Exists(kept) && Exists(library));
  EXPECT_FALSE(Exists(FolderOf(free)));

  locked.Reset();
  asData.Reset();
  EXPECT_THAT(machine.Remove(), IsEmpty());
  EXPECT_FALSE(Exists(FolderOf(open)) || Exists(FolderOf(data)));
  EXPECT_TRUE(Exists(kept));
}

}  // namespace
}  // namespace vo
