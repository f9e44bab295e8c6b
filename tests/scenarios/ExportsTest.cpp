#include <string>
#include <vector>

#include "sdk/Notifications.h"
#include "sdk/UIExtension.h"
#include "sdk/host/FeatureModule.h"
#include "support/Resources.h"
#include "support/Text.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/LibraryTest.h"

namespace vo {
namespace {

// The tables of a module that is loaded.
class CImage {
 public:
  explicit CImage(HMODULE module) : m_base{reinterpret_cast<const char*>(module)} {}

  // One for each exported function; empty for a function that has only a number.
  [[nodiscard]] std::vector<std::string> ExportNames() const {
    const auto table = Read<IMAGE_EXPORT_DIRECTORY>(TableOffset(IMAGE_DIRECTORY_ENTRY_EXPORT));
    std::vector<std::string> names(table.NumberOfFunctions);
    for (DWORD i = 0; i < table.NumberOfNames; ++i) {
      names[Read<WORD>(table.AddressOfNameOrdinals, i)] =
          m_base + Read<DWORD>(table.AddressOfNames, i);
    }
    return names;
  }

  // Without those that are delay-loaded.
  [[nodiscard]] std::vector<std::string> ImportedLibraries() const {
    const DWORD table = TableOffset(IMAGE_DIRECTORY_ENTRY_IMPORT);
    std::vector<std::string> names;
    while (const DWORD name = Read<IMAGE_IMPORT_DESCRIPTOR>(table, names.size()).Name) {
      names.emplace_back(m_base + name);
    }
    return names;
  }

  // Those loaded on first use, each with whether all its functions are taken by number.
  [[nodiscard]] std::vector<std::pair<std::string, bool>> DelayLoadedLibraries() const {
    const DWORD table = TableOffset(IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT);
    std::vector<std::pair<std::string, bool>> libraries;
    while (table) {
      const auto library = Read<IMAGE_DELAYLOAD_DESCRIPTOR>(table, libraries.size());
      if (!library.DllNameRVA) break;
      size_t functions = 0;
      bool byNumber = true;
      while (const auto function = Read<ULONGLONG>(library.ImportNameTableRVA, functions)) {
        byNumber = byNumber && IMAGE_SNAP_BY_ORDINAL64(function);
        ++functions;
      }
      libraries.emplace_back(m_base + library.DllNameRVA, byNumber && functions > 0);
    }
    return libraries;
  }

 private:
  // A copy, since the linker does not align the tables.
  template <class T>
  [[nodiscard]] T Read(DWORD offset, size_t index = 0) const {
    T item;
    memcpy(&item, m_base + offset + index * sizeof(T), sizeof(T));
    return item;
  }

  [[nodiscard]] DWORD TableOffset(int table) const {
    const auto headers = Read<IMAGE_NT_HEADERS64>(Read<IMAGE_DOS_HEADER>(0).e_lfanew);
    return headers.OptionalHeader.DataDirectory[table].VirtualAddress;
  }

  const char* m_base;
};

using Exports = LibraryTest;

TEST_F(Exports, AreExactlyTwo) {
  EXPECT_THAT(CImage{m_library.Module()}.ExportNames(),
              ElementsAre("GetFactory", "GetObjectCount"));
}

TEST_F(Exports, NeedNoLibraryButThoseOfWindows) {
  const std::vector<std::string> libraries = CImage{m_library.Module()}.ImportedLibraries();
  EXPECT_THAT(libraries, testing::Contains("KERNEL32.dll"));
  wchar_t systemFolder[MAX_PATH]{};
  GetSystemDirectoryW(systemFolder, MAX_PATH);
  for (const std::string& library : libraries) {
    const UniqueModule module{
        LoadLibraryExA(library.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)};
    EXPECT_TRUE(module && EqualsNoCase(FolderOf(ModulePath(module.Get())), systemFolder))
        << library;
  }
}

TEST_F(Exports, TakeTheBaseLibraryOnFirstUseAndItsFunctionsByNumber) {
  EXPECT_THAT(CImage{m_library.Module()}.DelayLoadedLibraries(),
              ElementsAre(std::pair{std::string{"qkBase.dll"}, true}));
}

TEST_F(Exports, ComeWithAVersionBlockAndAManifest) {
  const std::optional<std::string_view> version =
      FindResourceBytes(m_library.Module(), MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
  ASSERT_TRUE(version);
  constexpr std::string_view kFixedInfoSignature = "\xBD\x04\xEF\xFE";
  const size_t fixedInfo = version->find(kFixedInfoSignature);
  ASSERT_NE(fixedInfo, std::string_view::npos);
  VS_FIXEDFILEINFO info{};
  memcpy(&info, version->data() + fixedInfo, std::min(sizeof info, version->size() - fixedInfo));
  EXPECT_EQ(info.dwFileType, DWORD{VFT_DLL});
  EXPECT_EQ(info.dwFileVersionMS, MAKELONG(12, 2015));
  const std::wstring texts(reinterpret_cast<const wchar_t*>(version->data()), version->size() / 2);
  EXPECT_THAT(texts, HasSubstr(L"voUICtlr.dll"));

  const std::optional<std::string_view> manifest =
      FindResourceBytes(m_library.Module(), MAKEINTRESOURCEW(2), RT_MANIFEST);
  ASSERT_TRUE(manifest);
  EXPECT_THAT(std::string{*manifest}, HasSubstr(R"(name="Talvor.Keyvane.voUICtlr")"));
}

TEST_F(Exports, ServeThreeClassesAndCountEachFactoryAndObject) {
  const struct {
    GUID classId;
    GUID iid;
  } kClasses[] = {
      {CLSID_UIControllerFeatureModule, IFeatureModule::kId},
      {CLSID_ReportSiteDlg, CLSID_ReportSiteDlg},
      {CLSID_EventNotifier, IID_IEventNotifier},
  };
  for (const auto& [classId, iid] : kClasses) {
    SCOPED_TRACE(classId.Data1);
    ComPtr<IOrvFactory> factory;
    ASSERT_EQ(m_library.GetFactory(classId, factory.Put()), kFrameworkOk);
    EXPECT_EQ(m_library.GetObjectCount(), 1U);
    EXPECT_EQ(Query<IOrvFactory>(factory, IID_IOrvFactory2), factory);

    ComPtr<IOrvBase> object;
    EXPECT_EQ(factory->CreateInstance(IID_INotifyEnvelope, object.PutVoid()),
              kFrameworkNoInterface);
    EXPECT_EQ(m_library.GetObjectCount(), 1U);
    ASSERT_EQ(factory->CreateInstance(iid, object.PutVoid()), kFrameworkOk);
    factory.Reset();
    EXPECT_EQ(m_library.GetObjectCount(), 1U);
    object.Reset();
    EXPECT_EQ(m_library.GetObjectCount(), 0U);
  }
}

TEST_F(Exports, LeaveTheCallersPointerAloneWhenThereIsNoFactory) {
  EXPECT_EQ(m_library.GetFactory(CLSID_EventNotifier, nullptr), kFrameworkBadPointer);

  ComPtr<IOrvFactory> earlier;
  ASSERT_EQ(m_library.GetFactory(CLSID_EventNotifier, earlier.Put()), kFrameworkOk);
  IOrvFactory* out = earlier.Get();
  GUID nearMiss = CLSID_EventNotifier;
  ++nearMiss.Data4[7];
  EXPECT_EQ(m_library.GetFactory(nearMiss, &out), kFrameworkBadPointer);
  {
    const CAllocationFault fault{0, m_library.Module()};
    EXPECT_EQ(m_library.GetFactory(CLSID_EventNotifier, &out), kFrameworkOutOfMemory);
  }
  EXPECT_EQ(out, earlier.Get());
  EXPECT_EQ(m_library.GetObjectCount(), 1U);
}

}  // namespace
}  // namespace vo
