#include "runtime/resources/ResourceModule.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using testing::EndsWith;

class ResourceModuleTest : public ProductTest {
 protected:
  // Moves the install folder, and so the map, into the sandbox. The modules stay where they are.
  void UseMap(std::string_view entries) const {
    const std::wstring folder = m_sandbox.Path(L"Install");
    WriteTestFile(JoinPath(folder, L"stdres.dat"), "[MODULES]\r\n" + std::string{entries});
    ASSERT_EQ(TestKey(HKEY_LOCAL_MACHINE, standin::BaseLibraryKeyPath())
                  .SetString(L"INSTALLDIR64", folder),
              0);
  }
};

TEST_F(ResourceModuleTest, TheInstalledModulesComeInTheirLanguage) {
  const COrvResourceModule standard = LoadResourceModule(kStandardStringsModule);
  EXPECT_THAT(standard.path, EndsWith(LR"(\MUI\0409\standard.loc)"));
  EXPECT_TRUE(FindResourceBytes(standard.module.Get(), L"PRODUCT.CSS", RT_HTML));
  const COrvResourceModule images = LoadImagesResourceModule();
  EXPECT_THAT(images.path, EndsWith(LR"(\Resources\0409\IMAGES\standard.dll)"));
  EXPECT_TRUE(FindResourceBytes(images.module.Get(), L"MARK.PNG", RT_HTML));
}

TEST_F(ResourceModuleTest, TheMapDecidesWhatIsLoaded) {
  UseMap(
      "capitals=%MUIDIR%\\standard.LOC\r\n"
      "direct=%MUIDIR%\\0409\\standard.loc\r\n"
      "absent=%MUIDIR%\\absent.loc\r\n"
      "unknown=%NOWHERE%\\standard.loc\r\n"
      "standard.dll=%MUIDIR%\\standard.dll\r\n");
  EXPECT_TRUE(LoadResourceModule(L"capitals").module);
  EXPECT_TRUE(LoadResourceModule(L"direct").module);
  for (const wchar_t* name : {L"absent", L"unknown", L"unlisted"}) {
    const COrvResourceModule record = LoadResourceModule(name);
    EXPECT_TRUE(!record.module && record.path.empty()) << name;
  }
  EXPECT_FALSE(LoadImagesResourceModule().module) << "that folder has no language map";
}

}  // namespace
}  // namespace vo
