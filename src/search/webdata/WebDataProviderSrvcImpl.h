#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "sdk/WebData.h"
#include "sdk/base/Locks.h"
#include "search/webdata/AnnotationConfig.h"

namespace vo {

// The configuration in the resources of the first resource instance that has one.
[[nodiscard]] std::optional<AnnotationConfig> LoadAnnotationConfig();

// The configuration is loaded by the first lookup, and by each later one until it has a domain.
class CWebDataProviderSrvcImpl final : public CObject<IWebDataProviderSrvc> {
 public:
  using ConfigLoader = std::optional<AnnotationConfig>();

  [[nodiscard]] static HRESULT CreateInstance(ComPtr<IWebDataProviderSrvc>& out) noexcept;

  explicit CWebDataProviderSrvcImpl(ConfigLoader& loadConfig) noexcept : m_loadConfig{loadConfig} {}

  HRESULT GetProviderForUrl(const wchar_t* url, IAnnotationData** data) noexcept override;
  HRESULT GetProviderByName(const wchar_t* name, IAnnotationData** data) noexcept override;
  HRESULT FindProvider(const wchar_t* frameUrl, BSTR* name) noexcept override;
  HRESULT Initialize() noexcept override;

 private:
  void LoadConfigOnce() noexcept;
  [[nodiscard]] const UrlRule* FindRule(std::wstring_view url) const;
  [[nodiscard]] bool HandOut(std::wstring_view name, IAnnotationData** data) const noexcept;

  ConfigLoader& m_loadConfig;
  qk::CCriticalSection m_lock;
  std::map<std::wstring, ComPtr<IAnnotationData>, std::less<>> m_domains;
  std::vector<UrlRule> m_urlRules;
};

}  // namespace vo
