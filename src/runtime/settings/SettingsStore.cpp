#include "runtime/settings/SettingsStore.h"

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "runtime/features/Properties.h"
#include "runtime/loading/Components.h"
#include "runtime/loading/ObjectCreation.h"
#include "sdk/base/Product.h"
#include "support/Handles.h"

namespace vo {
namespace {

FrameworkResult AfterOpening(ZString path, FrameworkResult result, CSettingsKey& key) noexcept {
  if (SUCCEEDED(result) && key) return result;
  key = {};
  if (result != kSettingsValueMissing) {
    TraceError(L"Key {}: {:#010x}", path.Get(), static_cast<uint32_t>(result));
  }
  return FAILED(result) ? result : kFrameworkFail;
}

}  // namespace

FrameworkResult CreateSettingsManager(ComPtr<IQkSettingsManager>& manager) noexcept {
  RETURN_IF_FAILED(CreateComponentObject({ComponentFolder::kShared, kSettingsLibrary},
                                         CLSID_QkSettingsManager, manager));
  RETURN_HR_IF(kFrameworkNoInterface, !manager);
  return kFrameworkOk;
}

FrameworkResult CSettingsStore::Connect() const noexcept {
  const qk::CScopedLock lock{m_lock};
  return m_manager ? kFrameworkOk : CreateSettingsManager(m_manager);
}

FrameworkResult CSettingsStore::OpenKey(ZString path, CSettingsKey& key) const noexcept {
  key = {};
  RETURN_IF_FAILED(Connect());
  key = CSettingsKey{nullptr, m_manager};
  return AfterOpening(path, m_manager->OpenKey(path.Get(), key.Put()), key);
}

FrameworkResult CSettingsStore::CreateKey(ZString path, CSettingsKey& key) const noexcept {
  key = {};
  RETURN_IF_FAILED(Connect());
  key = CSettingsKey{nullptr, m_manager};
  return AfterOpening(path, m_manager->CreateKey(path.Get(), key.Put()), key);
}

FrameworkResult CSettingsStore::GetDword(ZString path, ZString name,
                                         uint32_t& value) const noexcept {
  CSettingsKey key;
  const FrameworkResult opened = OpenKey(path, key);
  return key ? key.GetDword(name, value) : opened;
}

FrameworkResult CSettingsStore::GetString(ZString path, ZString name,
                                          std::wstring& text) const noexcept {
  CSettingsKey key;
  const FrameworkResult opened = OpenKey(path, key);
  return key ? key.GetString(name, text) : opened;
}

FrameworkResult CSettingsStore::GetTime(ZString path, ZString name, UnixTime& time) const noexcept {
  CSettingsKey key;
  const FrameworkResult opened = OpenKey(path, key);
  return key ? key.GetTime(name, time) : opened;
}

uint32_t CSettingsStore::DwordOr(ZString path, ZString name, uint32_t fallback) const noexcept {
  uint32_t value = 0;
  return SUCCEEDED(GetDword(path, name, value)) ? value : fallback;
}

FrameworkResult CSettingsStore::WriteDword(ZString path, ZString name,
                                           uint32_t value) const noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(CreateKey(path, key));
  return key.WriteDword(name, value);
}

FrameworkResult CSettingsStore::WriteString(ZString path, ZString name,
                                            ZString text) const noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(CreateKey(path, key));
  return key.WriteString(name, text);
}

FrameworkResult CSettingsStore::WriteTime(ZString path, ZString name,
                                          UnixTime time) const noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(CreateKey(path, key));
  return key.WriteTime(name, time);
}

HRESULT CreateConfiguration(ComPtr<IQkSettingsObject>& configuration) noexcept {
  RETURN_IF_FAILED(CreateObjectByClsid(CLSID_QkSettingsObject, configuration));
  RETURN_HR_IF(E_POINTER, !configuration);
  return S_OK;
}

HRESULT OpenConfigurationKey(IQkSettingsObject& configuration, ZString path,
                             CSettingsKey& key) noexcept {
  key = {};
  return AfterOpening(path, configuration.OpenKey(path.Get(), key.Put()), key);
}

HRESULT OpenConfigurationKey(ZString path, CSettingsKey& key) noexcept {
  key = {};
  ComPtr<IQkSettingsObject> configuration;
  RETURN_IF_FAILED(CreateConfiguration(configuration));
  return OpenConfigurationKey(*configuration, path, key);
}

HRESULT ReadConfigurationString(ZString path, ZString name, std::wstring& text) noexcept {
  CSettingsKey key;
  RETURN_IF_FAILED(OpenConfigurationKey(path, key));
  const auto values = Query<IQkDataValue>(key.Get());
  RETURN_HR_IF(E_NOINTERFACE, !values);
  ComPtr<IQkDataElement> element;
  RETURN_IF_FAILED(values->GetString(name.Get(), element.Put()));
  return CopyElementText(element.Get(), text);
}

bool IsSettingsServiceReachable() noexcept {
  return Guarded(false, [] {
    const std::optional<std::wstring> instance = qk::ReadText(qk::QkGetSettingsServiceInstanceId);
    if (!instance) {
      TraceError(L"The settings service has no instance id");
      return false;
    }
    const std::wstring name = LR"(\\.\qkConf_)" + *instance;
    const UniqueHandle device = AdoptFile(CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                      OPEN_EXISTING, 0, nullptr));
    if (!device) TraceError(L"Cannot open {}: error {}", name, GetLastError());
    return static_cast<bool>(device);
  });
}

}  // namespace vo
