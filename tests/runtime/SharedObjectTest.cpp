#include <thread>

#include "runtime/SharedObject.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using SharedObjects = ProductTest;

class CShared final : public CSharedObject<CShared> {
 public:
  FrameworkResult FinalConstruct() noexcept override { return probe::Call("construct"); }
};

TEST_F(SharedObjects, HoldersShareOneObjectAndTheNextRequestMakesAnother) {
  {
    const ComPtr<CShared> first = CShared::Acquire();
    ASSERT_TRUE(first);
    EXPECT_EQ(CShared::Acquire(), first);
    EXPECT_EQ(probe::CallCount("construct"), 1U);
    EXPECT_EQ(probe::CallCount("qkBase.LockModule"), 1U);
  }
  EXPECT_EQ(LiveObjectCount(), 0U);
  EXPECT_EQ(probe::CallCount("qkBase.UnlockModule"), 1U);
  EXPECT_TRUE(CShared::Acquire());
  EXPECT_EQ(probe::CallCount("construct"), 2U);
}

TEST_F(SharedObjects, AFailedCreationIsNotRemembered) {
  probe::Fail("construct", {.times = 1});
  EXPECT_FALSE(CShared::Acquire());
  {
    const CAllocationFault fault;
    EXPECT_FALSE(CShared::Acquire());
  }
  EXPECT_TRUE(CShared::Acquire());
}

TEST_F(SharedObjects, ARequestThatRacesTheLastReleaseNeverGetsTheDyingObject) {
  std::atomic<int> mismatches = 0;
  const auto churn = [&] {
    for (int i = 0; i < 5000; ++i) {
      const ComPtr<CShared> held = CShared::Acquire();
      if (!held || CShared::Acquire() != held) ++mismatches;
    }
  };
  {
    const std::jthread threads[] = {std::jthread{churn}, std::jthread{churn}, std::jthread{churn}};
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace vo
