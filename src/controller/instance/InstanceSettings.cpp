#include "controller/instance/InstanceSettings.h"

#include <atomic>

#include "browsers/settings/UserSettings.h"
#include "runtime/Failure.h"
#include "runtime/product/Country.h"
#include "runtime/settings/SettingsHelper.h"
#include "runtime/settings/SettingsKeys.h"

namespace vo {
namespace {

constexpr wchar_t kSearchBoxVisibleValue[] = L"WebwardSearchboxVisible";

// Windows that start at the same moment may each read it, with the same answer.
class CProcessSwitch {
 public:
  template <class Reader>
  [[nodiscard]] bool Get(Reader read) noexcept {
    if (m_state == State::kUnread) m_state = read() ? State::kOn : State::kOff;
    return m_state == State::kOn;
  }

 private:
  enum class State { kUnread, kOff, kOn };
  std::atomic<State> m_state = State::kUnread;
};

CProcessSwitch g_searchBoxCountrySupported;
CProcessSwitch g_safeBrowseKeyState;
std::atomic<bool> g_searchBoxStateMarker = false;

StoredDword ReadDword(const CSettingsKey& key, const wchar_t* name) noexcept {
  uint32_t value = 0;
  const FrameworkResult result = key.GetDword(name, value);
  if (SUCCEEDED(result)) return {.value = value};
  return {.value = std::nullopt, .unreadable = result != kSettingsValueMissing};
}

}  // namespace

bool CInstanceSettings::IsWebProtectionEnabled() const noexcept {
  return m_switches.DwordOr(kWebProtectionKey, kEnabledValue, 1) != 0;
}

bool CInstanceSettings::IsPageBadBlockingEnabled() noexcept {
  CHVQFeatureWrapper feature;
  bool enabled = true;
  if (SUCCEEDED(TRACE_IF_FAILED(m_featureManager.OpenFeature(FEATID_WebProtection, feature)))) {
    TRACE_IF_FAILED(feature.GetAttribute(kAttributePageBadBlocking, enabled));
  }
  return enabled;
}

bool CInstanceSettings::IsSafeBrowseEnabled() const noexcept {
  return OpenHostSettingsKey(kSafeBrowseKey).DwordOr(kEnabledValue, 0) != 0;
}

bool CInstanceSettings::IsWebwardSearchboxAllowed() const noexcept {
  return OpenHostSettingsKey(kInstallOptionsKey).DwordOr(kDisableSearchBoxValue, 1) == 0;
}

bool CInstanceSettings::MayPingCarryAddress() noexcept {
  if (!m_ratingTelemetryFeature.IsAttached()) {
    TRACE_IF_FAILED(m_featureManager.OpenFeature(FEATID_RatingTelemetry, m_ratingTelemetryFeature));
  }
  bool allowed = false;
  TRACE_IF_FAILED(m_ratingTelemetryFeature.GetAttribute(kAttributePingCarriesAddress, allowed));
  return allowed;
}

bool CInstanceSettings::ReadSafeBrowseSwitch() const noexcept {
  return g_safeBrowseKeyState.Get(
      [&] { return static_cast<bool>(OpenHostSettingsKey(kSafeBrowseKey)); });
}

SearchBoxDecision CInstanceSettings::DecideSearchBox() const {
  if (!g_searchBoxCountrySupported.Get(IsSupportedCountry)) return {};
  const CSettingsKey userKey = OpenToolbarKey();
  if (!userKey) return {};

  const UserSearchBoxValues user{.enable = ReadDword(userKey, kEnableSearchBox).value,
                                 .show = ReadDword(userKey, kLegacyShowSearchBox),
                                 .showInIE = ReadDword(userKey, kShowSearchBox.ie),
                                 .showInChrome = ReadDword(userKey, kShowSearchBox.chrome)};
  std::optional<InstalledSearchBoxValues> installed;
  if (!g_searchBoxStateMarker || !user.enable) {
    if (const CSettingsKey installKey = OpenHostSettingsKey(kInstallOptionsKey)) {
      installed = {.disable = ReadDword(installKey, kDisableSearchBoxValue).value,
                   .visible = ReadDword(installKey, kSearchBoxVisibleValue).value};
    }
  }

  const auto decision = ChooseSearchBox(m_window.Browser(), user, installed);
  if (!decision) {
    TraceError(L"Window {} gets no search box: the user's values are unusable", m_window.id);
    return {};
  }
  if (installed) g_searchBoxStateMarker = true;
  return *decision;
}

void CInstanceSettings::SaveToolbarVisibility(bool visible) const {
  if (m_window.Browser() != kBrowserTypeIE) return;
  const std::wstring path = CurrentUserKeyPaths().toolbar;
  CSettingsHelper helper;
  if (path.empty() || FAILED(TRACE_IF_FAILED(helper.Initialize()))) return;

  uint32_t stored = 0;
  helper.GetDword(path, kIEToolbarVisible, stored);
  if (stored != uint32_t{visible})
    TRACE_IF_FAILED(helper.SetDword(path, kIEToolbarVisible, visible));
}

const CSettingsStore* CInstanceSettings::EnsureSettingsManager() noexcept {
  if (!m_store) {
    ComPtr<IQkSettingsManager> manager;
    if (FAILED(TRACE_IF_FAILED(LoadSettingsComponent(m_loader)))) return nullptr;
    TRACE_IF_FAILED(m_loader.CreateObject(CLSID_QkSettingsManager, manager));
    if (!manager) return nullptr;
    m_store.emplace(std::move(manager));
  }
  return &*m_store;
}

CSettingsKey CInstanceSettings::OpenHostSettingsKey(ZString path) const noexcept {
  CSettingsKey key;
  ComPtr<IHostEnvironment> environment;
  if (FAILED(TRACE_IF_FAILED(RequireService(environment, m_window.host.Get()))) ||
      FAILED(environment->OpenSettingsKey(path.Get(), key.Put())) || !key) {
    TraceError(L"Window {} cannot open {}", m_window.id, path.Get());
    return {};
  }
  return key;
}

CSettingsKey CInstanceSettings::OpenToolbarKey() const {
  const std::wstring path = CurrentUserKeyPaths().toolbar;
  return path.empty() ? CSettingsKey{} : OpenHostSettingsKey(path);
}

}  // namespace vo
