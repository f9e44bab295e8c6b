#include "runtime/features/FeatureManager.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

class FeatureTest : public ProductTest {
 protected:
  CHVQFeatureWrapper m_feature;
  bool m_value = false;
};

TEST_F(FeatureTest, AFeatureIsReadAnewOnlyAtAHigherRevision) {
  ASSERT_EQ(OpenFeature(FEATID_WebProtection, m_feature), S_OK);
  EXPECT_EQ(m_feature.GetAttribute(kAttributeReportSite, m_value), S_OK);
  EXPECT_EQ(m_feature.GetAttribute(99, m_value), kErrorNotFound);
  EXPECT_TRUE(m_value);
  EXPECT_EQ(probe::CallCount("hvqKit.GetAttributes"), 1U);

  Features().SetAttribute(FEATID_WebProtection, kAttributeReportSite, false);
  for (const char* step : {"hvqKit.GetInfoList", "hvqKit.GetAttributes", "hvqKit.GetData"}) {
    probe::Fail(step, {.result = E_ABORT, .times = 1});
    EXPECT_EQ(m_feature.GetAttribute(kAttributeReportSite, m_value), E_ABORT) << step;
  }
  EXPECT_EQ(m_feature.GetAttribute(kAttributeReportSite, m_value), S_OK);
  EXPECT_FALSE(m_value);
}

TEST_F(FeatureTest, DataItemsHaveTypes) {
  ASSERT_EQ(OpenFeature(FEATID_Account, m_feature), S_OK);
  std::wstring text;
  EXPECT_EQ(GetFeatureTextProperty(m_feature, kAccountEmail, text), kErrorNotFound);
  Features().SetText(FEATID_Account, kAccountEmail, L"a@b.example");
  Features().SetBool(FEATID_Account, kAccountSignedIn, true);
  EXPECT_EQ(GetFeatureTextProperty(m_feature, kAccountEmail, text), S_OK);
  EXPECT_EQ(text, L"a@b.example");
  EXPECT_EQ(GetFeatureBoolProperty(m_feature, kAccountSignedIn, m_value), S_OK);
  EXPECT_TRUE(m_value);
  uint32_t number = 0;
  EXPECT_EQ(GetFeatureDwordProperty(m_feature, kAccountEmail, number), kErrorNotFound);
}

TEST_F(FeatureTest, OpeningReplacesAFeatureButAttachingDoesNot) {
  CHVQFeatureManager manager;
  ASSERT_EQ(manager.OpenFeature(FEATID_Account, m_feature), S_OK);
  ComPtr<IHVQFeature> account;
  ASSERT_EQ(m_feature.GetFeatureObject(account), S_OK);
  ASSERT_EQ(manager.OpenFeature(FEATID_ProductInfo, m_feature), S_OK);
  EXPECT_EQ(probe::CallCount("qkBase.CreateObject"), 1U);
  EXPECT_EQ(m_feature.Attach(account.Get(), nullptr),
            HRESULT_FROM_WIN32(ERROR_ALREADY_INITIALIZED));
  EXPECT_EQ(m_feature.GetName(), L"ProductInfo");

  m_feature.Detach();
  EXPECT_EQ(m_feature.GetName(), L"");
  EXPECT_EQ(m_feature.GetAttribute(0, m_value), E_POINTER);
  EXPECT_EQ(m_feature.Attach(nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(m_feature.Attach(account.Get(), nullptr), S_OK);
}

TEST_F(FeatureTest, AFailedOpenAttachesNothing) {
  const std::pair<const char*, HRESULT> cases[] = {{"qkBase.CreateObject", E_FAIL},
                                                   {"hvqKit.OpenFeature", E_ABORT},
                                                   {"hvqKit.GetInfo", E_ABORT},
                                                   {"hvqKit.GetData", E_ABORT}};
  for (const auto& [step, result] : cases) {
    probe::Fail(step, {.result = E_ABORT, .times = 2});
    EXPECT_EQ(OpenFeature(FEATID_WebProtection, m_feature), result) << step;
    EXPECT_FALSE(m_feature.IsAttached()) << step;
    EXPECT_FALSE(FeatureAttributeOr(FEATID_WebProtection, kAttributeReportSite, false)) << step;
  }
  EXPECT_TRUE(FeatureAttributeOr(FEATID_WebProtection, kAttributeReportSite, false));

  Settings().DeleteValue(standin::FeatureKey(FEATID_Account), standin::kFeatureNameValue);
  EXPECT_EQ(OpenFeature(FEATID_Account, m_feature), kErrorNotFound);
  EXPECT_FALSE(m_feature.IsAttached());
}

}  // namespace
}  // namespace vo
