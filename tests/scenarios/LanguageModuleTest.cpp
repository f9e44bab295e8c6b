#include "platform/host/desktop/BrowserFrame.h"
#include "platform/html/driver/LiveDocument.h"
#include "tests/support/ScenarioTest.h"

namespace vo {
namespace {

using standin::CLiveDocument;

constexpr wchar_t kTakeCare[] = L"Seien Sie auf dieser Website vorsichtig";

class LanguageModuleOnDesktop : public ScenarioTest {
 protected:
  LanguageModuleOnDesktop()
      : ScenarioTest{ProgramFiles::kShared, OwnResources{}.String(5123, kTakeCare)} {}
};

TEST_F(LanguageModuleOnDesktop, GivesTheBuiltLibraryItsWords) {
  StartBrowser(kBrowserTypeIE);
  const standin::CBrowserFrame frame{Host(), Window()};
  Window().Visit(L"https://downloads.example/");
  ASSERT_TRUE(CLiveDocument{frame.ToolbarView()}.Click("voTB_StatusBar"));
  EXPECT_EQ(CLiveDocument::WaitFor(L"SiteRatingPane").value().Text("RatingText"), kTakeCare);
}

}  // namespace
}  // namespace vo
