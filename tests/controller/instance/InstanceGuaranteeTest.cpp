#include "controller/UIControllerInstance.h"
#include "tests/support/HostTest.h"

namespace vo {
namespace {

using InstanceGuarantee = HostTest;

TEST_F(InstanceGuarantee, TheSecondTryAddsTheButtonWithTheRatingOfThePageThatIsAlreadyThere) {
  UseBrowser(kBrowserTypeChrome);
  const auto instance = MakeObject<CUIControllerInstance>();
  EXPECT_EQ(instance->Initialize(Window().Id(), UIHost()), S_OK);
  Host().Web().SetVerdict(L"shop.example", {.guarantee = 7});
  Window().Visit(L"https://shop.example/");

  EXPECT_EQ(instance->OnStateChanged(kInstStateBGXEnable, 0), S_OK);
  EXPECT_FALSE(Window().Toolbar().HasControl(kControlShoppingGuarantee));

  Chrome().WriteExtensions({});
  EXPECT_EQ(instance->OnStateChanged(kInstStateBGXEnable, 0), S_OK);
  RunPending();
  EXPECT_EQ(Toolbar().Attribute(L"voTB_BGX", L"bgxRating"), L"7");
  EXPECT_THAT(probe::Records("host.AutoOffer"), ElementsAre(L"on"));
  instance->Uninitialize();
}

}  // namespace
}  // namespace vo
