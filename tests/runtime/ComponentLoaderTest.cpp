#include "platform/common/Installation.h"
#include "runtime/loading/ComponentLoader.h"
#include "runtime/loading/Components.h"
#include "runtime/resources/MUIResourceLoader.h"
#include "sdk/WebData.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

constexpr ComponentFile kComponent{ComponentFolder::kInstall64, L"voShared.dll"};

class Components : public ProductTest {
 protected:
  void SetFolder(const wchar_t* name, const std::wstring& folder) const {
    ASSERT_EQ(TestKey(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath()).SetString(name, folder),
              ERROR_SUCCESS);
  }

  const std::wstring m_path = JoinPath(m_sandbox.Layout().programFolder, kComponent.name);
  ComPtr<IVoSharedScripts> m_object;
};

TEST_F(Components, AreVerifiedLoadedOnceAndFreedWithTheirLoader) {
  {
    CVerifiedComponentLoader loader;
    EXPECT_EQ(loader.CreateObject(CLSID_VoSharedScripts, m_object), kFrameworkBadPointer);
    ASSERT_EQ(loader.Load(m_path.c_str()), kFrameworkOk);
    EXPECT_EQ(loader.Load(nullptr), kFrameworkOk);
    EXPECT_THAT(probe::Records("verified"), ElementsAre(L"voShared.dll"));
    EXPECT_EQ(loader.CreateObject(CLSID_VoSharedScripts, m_object), kFrameworkOk);
    EXPECT_TRUE(m_object);
    EXPECT_EQ(loader.CreateObject(CLSID_QkSigChkVerifier, m_object), kFrameworkBadPointer);
  }
  EXPECT_EQ(GetModuleHandleW(L"voShared.dll"), nullptr);
}

TEST_F(Components, WhoseFactoryIsMissingGiveNoObject) {
  CComponentLoader loader;
  ASSERT_EQ(loader.Load(m_path.c_str()), kFrameworkOk);
  const std::pair<FrameworkResult, FrameworkResult> cases[] = {
      {kFrameworkOk, E_POINTER},
      {kFrameworkFalse, E_POINTER},
      {kFrameworkBadPointer, kFrameworkBadPointer},
  };
  for (const auto& [answer, expected] : cases) {
    probe::Fail("voShared.GetFactory", {.result = answer});
    EXPECT_EQ(loader.CreateObject(CLSID_VoSharedScripts, m_object), expected) << answer;
    EXPECT_FALSE(m_object);
  }
}

TEST_F(Components, ThatAreMissingDamagedOrWithoutExportsAreNotKept) {
  const std::wstring damaged = m_sandbox.Path(L"Damaged.dll");
  WriteTestFile(damaged, "MZ and nothing more");
  CVerifiedComponentLoader loader;
  EXPECT_EQ(loader.Load(nullptr), kFrameworkBadPointer);
  EXPECT_EQ(loader.Load(m_sandbox.Path(L"Missing.dll").c_str()), kFrameworkLoadFailed);
  EXPECT_EQ(loader.Load(damaged.c_str()), kFrameworkLoadFailed);
  EXPECT_EQ(loader.Load(L"C:\\windows\\system32\\msimg32.dll"), kFrameworkExportsMissing);
  EXPECT_EQ(GetModuleHandleW(L"msimg32.dll"), nullptr);
}

TEST_F(Components, ThatTheVerifierRefusesAreNeverLoaded) {
  probe::Fail("qkSigChk.Verify");
  EXPECT_EQ(CVerifiedComponentLoader{}.Load(m_path.c_str()), kFrameworkFileRefused);
  EXPECT_EQ(CreateComponentObject(kComponent, CLSID_VoSharedScripts, m_object),
            kFrameworkFileRefused);
  EXPECT_EQ(GetModuleHandleW(L"voShared.dll"), nullptr);

  probe::Fail("qkSigChk.EnterMode");
  EXPECT_EQ(CVerifiedComponentLoader{}.Load(m_path.c_str()), kFrameworkOk);
}

TEST_F(Components, AreRefusedOnlyWhenTheVerifierSaysSo) {
  const std::pair<int64_t, FrameworkResult> cases[] = {
      {0, kFrameworkOk},          {1, kFrameworkOk}, {2, kFrameworkOk},
      {3, kFrameworkFileRefused}, {4, kFrameworkOk}, {0xFFFFFFFF, kFrameworkOk},
  };
  for (const auto& [answer, expected] : cases) {
    probe::SetKnob("qkSigChk.Verdict", answer);
    EXPECT_EQ(CVerifiedComponentLoader{}.Load(m_path.c_str()), expected) << answer;
    EXPECT_EQ(GetModuleHandleW(L"voShared.dll"), nullptr);
  }
}

class InstalledComponents : public ProductTest {
 protected:
  InstalledComponents() : ProductTest{ProgramFiles::kPrivate} {}

  const std::wstring m_path = JoinPath(m_sandbox.Layout().programFolder, kComponent.name);
  ComPtr<IVoSharedScripts> m_object;
};

TEST_F(InstalledComponents, ThatAreDamagedOrGoneAreNotLoaded) {
  WriteTestFile(m_path, "MZ and nothing more");
  EXPECT_EQ(CreateComponentObject(kComponent, CLSID_VoSharedScripts, m_object),
            kFrameworkLoadFailed);
  ASSERT_TRUE(DeleteFileW(m_path.c_str()));
  EXPECT_EQ(CreateComponentObject(kComponent, CLSID_VoSharedScripts, m_object),
            kFrameworkLoadFailed);
  EXPECT_FALSE(m_object);
}

TEST_F(Components, NeedTheirFolderAPathThatFitsAndTheModuleLoader) {
  probe::Fail("qkBase.CreateModuleLoader", {.times = 1});
  EXPECT_EQ(CreateComponentObject(kComponent, CLSID_VoSharedScripts, m_object),
            kFrameworkBadPointer);
  EXPECT_EQ(CreateComponentObject(kComponent, CLSID_VoSharedScripts, m_object), kFrameworkOk);

  SetFolder(L"INSTALLDIR64", std::wstring(400, L'x'));
  EXPECT_EQ(CreateComponentObject(kComponent, CLSID_VoSharedScripts, m_object),
            kFrameworkFileRefused);
}

TEST_F(Components, OfTheSharedFolderTellAFolderThatIsNotKnownFromOneThatCannotBeRead) {
  CComponentLoader loader;
  probe::Fail("qkBase.GetSharedComponentsDirectory", {.times = 1});
  EXPECT_EQ(LoadSettingsComponent(loader), kFrameworkLoadFailed);

  SetFolder(standin::kSharedComponentsValue, L"C:\\" + std::wstring(300, L'x'));
  EXPECT_EQ(LoadSettingsComponent(loader), kFrameworkLoadFailed) << "no such file";
  probe::Fail("qkBase.GetSharedComponentsDirectory", {.skip = 1, .times = 1});
  EXPECT_EQ(LoadSettingsComponent(loader), kFrameworkFail) << "it asked for room, then failed";
}

TEST_F(Components, ALocalizedModuleIsSoughtUntilItIsFoundAndThenKept) {
  CMUIResourceLoader loader{L"voUICtlr.loc"};
  probe::Fail("qkBase.FindLocalizedFile", {.times = 2});
  EXPECT_EQ(loader.Module(), nullptr);
  EXPECT_EQ(loader.Path(), L"");

  EXPECT_EQ(FindString(loader.Module(), 5517), L"Talvor Safe Search");
  SetFolder(L"MUIDIR", L"C:\\Nowhere");
  EXPECT_EQ(loader.Path(), JoinPath(m_sandbox.Layout().programFolder, L"MUI\\0409\\voUICtlr.loc"));
  EXPECT_EQ(loader.Language(), 0x409);
}

TEST_F(Components, AResourceInstanceStaysUntilItsLastHolderGoes) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const auto isSought = [] {
    return FindInResourceInstances(IDI_ERROR, RT_GROUP_ICON).has_value();
  };
  ASSERT_FALSE(isSought());
  {
    const CScopedResourceInstance first{user32};
    std::ignore = CScopedResourceInstance{user32};
    EXPECT_TRUE(isSought());
  }
  EXPECT_FALSE(isSought());
}

}  // namespace
}  // namespace vo
