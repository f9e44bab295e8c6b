#pragma once

#include <functional>
#include <string>

#include "runtime/settings/SettingsKey.h"
#include "sdk/base/Locks.h"

namespace vo {

// The one answer that tells a switch that the user never set from a failure.
inline constexpr HRESULT kOnOffNotSet = __HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);

class CSettingChangeSink;

// The password manager's on/off switch: the user's own, and the installer's default for it.
class CKeyvaneOnOffSetting {
 public:
  // With an observer the user's key is watched from its first reading on. The observer is called
  // on any thread, and never after the destructor has returned.
  explicit CKeyvaneOnOffSetting(std::function<void()> observer = nullptr) noexcept;
  ~CKeyvaneOnOffSetting();

  [[nodiscard]] HRESULT GetOnOff(bool& on) noexcept;

  // Read once in a process. `on` is set whatever the result: true unless the installer said no.
  HRESULT IsInstallSwitchEnabled(bool& on) noexcept;

 private:
  friend class CSettingChangeSink;

  HRESULT Initialize() noexcept;
  HRESULT Connect();
  HRESULT AdviseSink();
  HRESULT OpenKeyNow() noexcept;
  void OnSettingsChanged(IQkSettingsNotification& notification);

  qk::CCriticalSection m_lock;
  ComPtr<IQkSettingsManager> m_manager;
  ComPtr<IQkSettingsKey2> m_key;
  std::wstring m_path;
  ComPtr<CSettingChangeSink> m_sink;
  uint32_t m_cookie = kNoSettingsCookie;
  const std::function<void()> m_observer;
};

}  // namespace vo
