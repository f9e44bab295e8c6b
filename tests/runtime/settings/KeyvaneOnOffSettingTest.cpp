#include "runtime/settings/KeyvaneOnOffSetting.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/user/UserSid.h"
#include "tests/support/ProductTest.h"
#include "tests/support/Settings.h"

namespace vo {
namespace {

class KeyvaneOnOffSettingTest : public ProductTest {
 protected:
  void SetSwitch(standin::SettingValue value) const {
    Settings().Set(m_key, L"KeyvaneOnOff", std::move(value));
  }

  const std::wstring m_key = LR"(QVO\Keyvane2\Global\)" + ReadTokenUserSid();
  bool m_on = false;
};

TEST_F(KeyvaneOnOffSettingTest, TheLowByteOfTheUsersValueDecides) {
  EXPECT_EQ(CKeyvaneOnOffSetting{}.GetOnOff(m_on), kOnOffNotSet);
  EXPECT_FALSE(Settings().HasKey(m_key));
  for (const auto& [value, on] : {std::pair{1U, true}, {0U, false}, {2U, true}, {0x100U, false}}) {
    SetSwitch(value);
    EXPECT_EQ(CKeyvaneOnOffSetting{}.GetOnOff(m_on), S_OK);
    EXPECT_EQ(m_on, on) << value;
  }
  SetSwitch(L"1");
  EXPECT_EQ(CKeyvaneOnOffSetting{}.GetOnOff(m_on), E_INVALIDARG);
}

TEST_F(KeyvaneOnOffSettingTest, AFailureIsNotTakenForAnUnsetSwitch) {
  CKeyvaneOnOffSetting setting;
  for (const char* step : {"qkConf.CreateManager", "qkConf.CreateKey", "qkConf.GetValue"}) {
    probe::Fail(step, {.result = kSettingsInternalError, .times = 1});
    EXPECT_EQ(setting.GetOnOff(m_on), E_FAIL) << step;
  }
}

TEST_F(KeyvaneOnOffSettingTest, AMissingInstallSwitchIsOnForGood) {
  EXPECT_EQ(CKeyvaneOnOffSetting{}.IsInstallSwitchEnabled(m_on), E_FAIL);
  EXPECT_TRUE(m_on);
  Settings().SetDword(kInstallOptionsKey, L"EnableKVR", 0);
  EXPECT_EQ(CKeyvaneOnOffSetting{}.IsInstallSwitchEnabled(m_on), S_OK);
  EXPECT_TRUE(m_on);
}

TEST_F(KeyvaneOnOffSettingTest, AnInstallSwitchOfZeroIsOffForGood) {
  for (const uint32_t value : {0, 1}) {
    Settings().SetDword(kInstallOptionsKey, L"EnableKVR", value);
    m_on = true;
    EXPECT_EQ(CKeyvaneOnOffSetting{}.IsInstallSwitchEnabled(m_on), S_OK);
    EXPECT_FALSE(m_on);
  }
}

TEST_F(KeyvaneOnOffSettingTest, AnObserverHearsOfEachChangeWhileTheSettingLives) {
  std::vector<HRESULT> seen;
  {
    CKeyvaneOnOffSetting setting{[&] { seen.push_back(setting.GetOnOff(m_on)); }};
    EXPECT_EQ(setting.GetOnOff(m_on), kOnOffNotSet);
    SetSwitch(1U);
    Settings().DeleteKey(m_key);
  }
  SetSwitch(0U);
  EXPECT_THAT(seen, ElementsAre(S_OK, kOnOffNotSet));
  EXPECT_TRUE(m_on);
}

}  // namespace
}  // namespace vo
