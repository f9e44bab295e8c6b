#include "platform/common/ComponentLibrary.h"
#include "platform/common/Installation.h"
#include "tests/support/SandboxTest.h"

namespace vo {
namespace {

using standin::CComponentLibrary;

class Loading : public SandboxTest {
 protected:
  Loading() : SandboxTest{ProgramFiles::kPrivate} {}

  std::wstring Installed(std::wstring_view file) const {
    return JoinPath(m_sandbox.Layout().programFolder, file);
  }

  CComponentLibrary Load() const { return CComponentLibrary{m_sandbox.Layout().LibraryPath()}; }
};

// What the process has committed for itself: heaps, and anything allocated beside them.
size_t PrivateBytes() {
  size_t total = 0;
  MEMORY_BASIC_INFORMATION region{};
  for (uintptr_t at = 0; VirtualQuery(reinterpret_cast<void*>(at), &region, sizeof(region));
       at += region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
  }
  return total;
}

TEST_F(Loading, FindsTheBaseLibraryThroughTheIsolationSettings) {
  ASSERT_EQ(GetModuleHandleW(L"qkBase.dll"), nullptr);
  const CComponentLibrary library = Load();
  ASSERT_TRUE(library);
  EXPECT_EQ(ModulePath(GetModuleHandleW(L"qkBase.dll")), Installed(L"Shared\\qkBase.dll"));
  EXPECT_EQ(library.GetObjectCount(), 0U);
}

// Once loaded, the base library stays; so nothing here may load it first.
TEST_F(Loading, FindsTheBaseLibraryNowhereElse) {
  const CRegistryKey quenkit =
      TestKey(HKEY_LOCAL_MACHINE, standin::SiloKeyPath(standin::kBaseLibraryKey));
  std::wstring root;
  ASSERT_EQ(quenkit.QueryString(standin::kSharedComponentsValue, root), ERROR_SUCCESS);
  ASSERT_EQ(quenkit.SetDword(standin::kSharedComponentsValue, 0), ERROR_SUCCESS);
  EXPECT_FALSE(Load()) << "the folder is not a text";

  ASSERT_EQ(quenkit.SetString(standin::kSharedComponentsValue, root), ERROR_SUCCESS);
  ASSERT_TRUE(DeleteFileW(Installed(L"isolate.ini").c_str()));
  EXPECT_FALSE(Load()) << "without isolate.ini";
  EXPECT_EQ(GetModuleHandleW(L"qkBase.dll"), nullptr);
}

// A 32-bit installation keeps its keys in the registry's 32-bit view, where isolation settings
// without "Native64=1" send the library.
TEST_F(Loading, TakesTheBaseLibrarysFolderFromThe32BitViewUnlessTheSettingsSayNative) {
  const auto writeSettings = [this](std::string_view native64) {
    WriteTestFile(Installed(L"isolate.ini"),
                  "[isolation]\r\nsilo={B10000F0-7F3C-4E21-9B6D-0000000000F0}\r\n"
                  "reghive=Software\\Orvanta\\Isolation\r\n" +
                      std::string{native64});
  };
  const std::wstring path = standin::SiloKeyPath(standin::kBaseLibraryKey);
  const CRegistryKey native = TestKey(HKEY_LOCAL_MACHINE, path);
  CRegistryKey wow32;
  ASSERT_EQ(wow32.Create(HKEY_LOCAL_MACHINE, path.c_str(), KEY_ALL_ACCESS | KEY_WOW64_32KEY), 0);
  ASSERT_EQ(RegCopyTreeW(native.Get(), nullptr, wow32.Get()), ERROR_SUCCESS);
  std::wstring root;
  ASSERT_EQ(native.QueryString(standin::kSharedComponentsValue, root), ERROR_SUCCESS);

  ASSERT_EQ(wow32.SetDword(standin::kSharedComponentsValue, 0), ERROR_SUCCESS);
  for (const std::string_view native64 : {"", "Native64=0\r\n", "Native64=yes\r\n"}) {
    writeSettings(native64);
    EXPECT_FALSE(Load()) << "the native view's folder was taken with " << native64;
  }

  ASSERT_EQ(wow32.SetString(standin::kSharedComponentsValue, root), ERROR_SUCCESS);
  ASSERT_EQ(native.SetDword(standin::kSharedComponentsValue, 0), ERROR_SUCCESS);
  writeSettings("Native64=1\r\n");
  EXPECT_FALSE(Load()) << "the 32-bit view's folder was taken although the settings say native";

  writeSettings("");
  const CComponentLibrary library = Load();
  ASSERT_TRUE(library) << "the 32-bit view's folder was not taken";
  EXPECT_EQ(ModulePath(GetModuleHandleW(L"qkBase.dll")), Installed(L"Shared\\qkBase.dll"));
}

TEST_F(Loading, FailsWithoutTheBaseLibraryAndTheProgramLives) {
  ASSERT_TRUE(DeleteFileW(Installed(L"Shared\\qkBase.dll").c_str()));
  EXPECT_FALSE(Load());
  EXPECT_EQ(GetLastError(), DWORD{ERROR_DLL_INIT_FAILED});
  EXPECT_EQ(GetModuleHandleW(L"voUICtlr.dll"), nullptr);
}

TEST_F(Loading, FailsWithABaseLibraryThatLacksItsFunctions) {
  ASSERT_TRUE(CopyFileW(Installed(L"Shared\\qkSigChk.dll").c_str(),
                        Installed(L"Shared\\qkBase.dll").c_str(), FALSE));
  EXPECT_FALSE(Load());
}

TEST_F(Loading, FailsWithDamagedIsolationSettings) {
  WriteTestFile(Installed(L"isolate.ini"), "\xFF\xFE[\x01\xD8isolation");
  EXPECT_FALSE(Load());
  EXPECT_EQ(GetLastError(), DWORD{ERROR_DLL_INIT_FAILED});
}

TEST_F(Loading, SucceedsWithoutTheLocalizedResources) {
  ASSERT_TRUE(DeleteFileW(Installed(L"MUI\\0409\\voUICtlr.loc").c_str()));
  EXPECT_TRUE(Load());
}

TEST_F(Loading, LeavesNothingBehindWhenUnloaded) {
  probe::SetRecording(false);
  ASSERT_TRUE(Load());
  const size_t before = PrivateBytes();
  for (int round = 0; round < 200; ++round) {
    ASSERT_TRUE(Load());
    ASSERT_EQ(GetModuleHandleW(L"voUICtlr.dll"), nullptr);
  }
  EXPECT_LT(PrivateBytes(), before + 1024 * 1024);
}

}  // namespace
}  // namespace vo
