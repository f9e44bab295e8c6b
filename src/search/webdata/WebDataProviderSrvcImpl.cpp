#include "search/webdata/WebDataProviderSrvcImpl.h"

#include <regex>

#include "runtime/Failure.h"
#include "search/webdata/AnnotationData.h"
#include "support/Resources.h"

namespace vo {
namespace {

constexpr WORD kConfigResourceId = 1000;

// The matcher recurses for each character, on a browser thread's stack. The rules look at the host
// and the start of the path, which this much of an address holds.
constexpr size_t kLongestMatchedUrl = 512;

}  // namespace

std::optional<AnnotationConfig> LoadAnnotationConfig() {
  const wchar_t* name = MAKEINTRESOURCEW(kConfigResourceId);
  const std::optional<FoundResource> found = FindInResourceInstances(name, RT_RCDATA);
  const auto bytes = found ? FindResourceBytes(found->module, name, RT_RCDATA) : std::nullopt;
  if (!bytes) return std::nullopt;
  return ParseAnnotationConfig(
      {reinterpret_cast<const wchar_t*>(bytes->data()), bytes->size() / sizeof(wchar_t)});
}

HRESULT CWebDataProviderSrvcImpl::CreateInstance(ComPtr<IWebDataProviderSrvc>& out) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    auto service = MakeObject<CWebDataProviderSrvcImpl>(LoadAnnotationConfig);
    RETURN_IF_FAILED(service->Initialize());
    out = std::move(service);
    return S_OK;
  });
}

HRESULT CWebDataProviderSrvcImpl::GetProviderForUrl(const wchar_t* url,
                                                    IAnnotationData** data) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !url || !data);
  *data = nullptr;
  const qk::CScopedLock lock{m_lock};
  LoadConfigOnce();
  return Guarded(HRESULT_FROM_WIN32(ERROR_BAD_FORMAT), [&]() -> HRESULT {
    const UrlRule* rule = FindRule(std::wstring_view{url}.substr(0, kLongestMatchedUrl));
    if (!rule) return S_FALSE;
    if (HandOut(rule->domain, data)) return S_OK;
    TraceError(L"No annotation domain {}", rule->domain);
    return kErrorNotFound;
  });
}

HRESULT CWebDataProviderSrvcImpl::GetProviderByName(const wchar_t* name,
                                                    IAnnotationData** data) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name || !data);
  *data = nullptr;
  const qk::CScopedLock lock{m_lock};
  LoadConfigOnce();
  return HandOut(name, data) ? S_OK : E_FAIL;
}

HRESULT CWebDataProviderSrvcImpl::FindProvider(const wchar_t* frameUrl, BSTR* name) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !name);
  *name = nullptr;
  if (!frameUrl) return S_FALSE;
  const qk::CScopedLock lock{m_lock};
  LoadConfigOnce();
  for (const auto& [domainName, data] : m_domains) {
    // A name that cannot be handed out fails the lookup rather than pass for a match.
    if (data->MatchesSubFrame(frameUrl) == S_OK) return data->GetName(name);
  }
  return S_FALSE;
}

HRESULT CWebDataProviderSrvcImpl::Initialize() noexcept {
  TraceInfo(L"The web-data provider service starts");
  return S_OK;
}

void CWebDataProviderSrvcImpl::LoadConfigOnce() noexcept {
  if (!m_domains.empty()) return;
  Guarded([&] {
    std::optional<AnnotationConfig> config = m_loadConfig();
    if (!config || config->domains.empty()) return TraceError(L"There is no annotation domain");

    ComPtr<IAnnotationData> common;
    if (!config->common.empty()) {
      common =
          MakeObject<CAnnotationData>(L"", AnnotationDomain{std::move(config->common)}, nullptr);
    }
    decltype(m_domains) domains;
    for (auto& [name, domain] : config->domains) {
      domains.emplace(name, MakeObject<CAnnotationData>(name, std::move(domain), common));
    }
    m_domains = std::move(domains);
    m_urlRules = std::move(config->rules);
  });
}

const UrlRule* CWebDataProviderSrvcImpl::FindRule(std::wstring_view url) const {
  for (const UrlRule& rule : m_urlRules) {
    for (const std::wstring& pattern : rule.patterns) {
      const std::wregex expression{pattern, std::regex::ECMAScript | std::regex::icase};
      if (std::regex_search(url.begin(), url.end(), expression)) return &rule;
    }
  }
  return nullptr;
}

bool CWebDataProviderSrvcImpl::HandOut(std::wstring_view name,
                                       IAnnotationData** data) const noexcept {
  const auto found = m_domains.find(name);
  if (found == m_domains.end()) return false;
  found->second.CopyTo(data);
  return true;
}

}  // namespace vo
