#include "runtime/settings/KeyvaneOnOffSetting.h"

#include <atomic>

#include "runtime/Failure.h"
#include "runtime/Object.h"
#include "runtime/settings/SettingsKeys.h"
#include "runtime/settings/SettingsStore.h"
#include "runtime/user/UserSid.h"

namespace vo {
namespace {

constexpr wchar_t kUserKeyPrefix[] = L"QVO\\Keyvane2\\Global\\";
constexpr wchar_t kOnOffValue[] = L"KeyvaneOnOff";
constexpr wchar_t kInstallSwitchValue[] = L"EnableKVR";

enum class InstallSwitch { kUnread, kOff, kOn };
constinit std::atomic g_enableKVRCache = InstallSwitch::kUnread;

HRESULT AsOnOffFailure(FrameworkResult result) noexcept {
  return result == kSettingsValueMissing ? kOnOffNotSet : E_FAIL;
}

}  // namespace

// The store may be calling the sink while its owner ends, or may never let go of it.
class CSettingChangeSink final : public CObject<IQkSettingsChangeSink> {
 public:
  explicit CSettingChangeSink(CKeyvaneOnOffSetting& owner) noexcept : m_owner{&owner} {}

  // Waits for a call that is under way.
  void Disconnect() noexcept {
    const qk::CScopedLock lock{m_lock};
    m_owner = nullptr;
  }

  void OnSettingsChanged(IQkSettingsNotification* notification) noexcept override {
    if (!notification) return TraceError(L"A change without a notification");
    const qk::CScopedLock lock{m_lock};
    if (m_owner) Guarded([&] { m_owner->OnSettingsChanged(*notification); });
  }

 private:
  qk::CCriticalSection m_lock;
  CKeyvaneOnOffSetting* m_owner;
};

CKeyvaneOnOffSetting::CKeyvaneOnOffSetting(std::function<void()> observer) noexcept
    : m_observer{std::move(observer)} {}

CKeyvaneOnOffSetting::~CKeyvaneOnOffSetting() {
  if (!m_sink) return;
  m_sink->Disconnect();
  if (const auto manager = Query<IQkSettingsManager2>(m_manager)) {
    TRACE_IF_FAILED(manager->UnadviseKeyChange(m_cookie));
  }
}

HRESULT CKeyvaneOnOffSetting::GetOnOff(bool& on) noexcept {
  ComPtr<IQkSettingsKey2> key;
  {
    const qk::CScopedLock lock{m_lock};
    RETURN_IF_FAILED(Initialize());
    key = Query<IQkSettingsKey2>(m_key);
  }
  RETURN_HR_IF(E_NOINTERFACE, !key);

  ComPtr<IQkSettingsValue> value;
  const FrameworkResult read = key->GetValue(kOnOffValue, value.Put());
  RETURN_HR_IF(AsOnOffFailure(read), FAILED(read) || !value);
  RETURN_HR_IF(E_INVALIDARG, value->GetType() != SettingsValueType::kDword);
  const auto* lowByte = static_cast<const BYTE*>(value->GetData());
  RETURN_HR_IF(E_POINTER, !lowByte);
  on = *lowByte != 0;
  return S_OK;
}

HRESULT CKeyvaneOnOffSetting::IsInstallSwitchEnabled(bool& on) noexcept {
  const qk::CScopedLock lock{m_lock};
  InstallSwitch known = InstallSwitch::kUnread;
  const bool isFirst = g_enableKVRCache.compare_exchange_strong(known, InstallSwitch::kOn);
  on = known != InstallSwitch::kOff;
  if (!isFirst) return S_OK;

  RETURN_IF_FAILED(Initialize());
  uint32_t value = 0;
  RETURN_HR_IF(E_FAIL, FAILED(CSettingsStore{m_manager}.GetDword(kInstallOptionsKey,
                                                                 kInstallSwitchValue, value)));
  on = value != 0;
  g_enableKVRCache = on ? InstallSwitch::kOn : InstallSwitch::kOff;
  return S_OK;
}

HRESULT CKeyvaneOnOffSetting::Initialize() noexcept {
  if (m_key) return S_OK;
  if (!m_manager) RETURN_IF_FAILED(Guarded(E_OUTOFMEMORY, [&] { return Connect(); }));
  return OpenKeyNow();
}

HRESULT CKeyvaneOnOffSetting::Connect() {
  ComPtr<IQkSettingsManager> manager;
  RETURN_HR_IF(E_FAIL, FAILED(CreateSettingsManager(manager)));
  std::wstring sid;
  RETURN_HR_IF(E_OUTOFMEMORY, !GetProcessUserSidString(sid));
  m_path = kUserKeyPrefix + sid;
  m_manager = std::move(manager);
  return m_observer ? AdviseSink() : S_OK;
}

HRESULT CKeyvaneOnOffSetting::AdviseSink() {
  const auto manager = Query<IQkSettingsManager2>(m_manager);
  RETURN_HR_IF(E_NOINTERFACE, !manager);
  auto sink = MakeObject<CSettingChangeSink>(*this);
  RETURN_HR_IF(E_FAIL,
               FAILED(manager->AdviseKeyChange(m_path.c_str(), 0, 0, sink.Get(), 0, &m_cookie)));
  m_sink = std::move(sink);
  return S_OK;
}

HRESULT CKeyvaneOnOffSetting::OpenKeyNow() noexcept {
  // Never committed, so a key that is missing stays missing.
  const FrameworkResult result = m_manager->CreateKey(m_path.c_str(), m_key.Put());
  RETURN_HR_IF(AsOnOffFailure(result), FAILED(result) || !m_key);
  return S_OK;
}

void CKeyvaneOnOffSetting::OnSettingsChanged(IQkSettingsNotification& notification) {
  ComPtr<IQkSettingsKey2> changed;
  TRACE_IF_FAILED(notification.GetKey(changed.Put()));
  {
    const qk::CScopedLock lock{m_lock};
    m_key = std::move(changed);
    if (!m_key) OpenKeyNow();
  }
  m_observer();
}

}  // namespace vo
