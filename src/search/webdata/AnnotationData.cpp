#include "search/webdata/AnnotationData.h"

#include "runtime/Failure.h"
#include "runtime/host/HostServices.h"
#include "runtime/loading/Components.h"
#include "support/Bstr.h"
#include "support/Text.h"

namespace vo {
namespace {

FrameworkResult LoadSharedObjects(ComPtr<IVoSharedScripts>& scripts) noexcept {
  return CreateComponentObject({ComponentFolder::kInstall64, L"voShared.dll"},
                               CLSID_VoSharedScripts, scripts);
}

// The host's own source of scripts where it has one, else the password manager's library.
HRESULT GetScriptSource(IUIHost* host, ComPtr<IVoSharedScripts>& scripts) noexcept {
  ComPtr<IScriptFileProvider> provider;
  if (SUCCEEDED(RequireService(provider, host))) {
    RETURN_IF_FAILED(provider->GetScriptSource(scripts.Put()));
  } else {
    TRACE_IF_FAILED(LoadSharedObjects(scripts));
  }
  RETURN_HR_IF(E_FAIL, !scripts);
  return S_OK;
}

HRESULT LoadScriptText(IUIHost* host, ScriptRecord& record) {
  ComPtr<IVoSharedScripts> scripts;
  RETURN_IF_FAILED(GetScriptSource(host, scripts));
  Bstr text;
  RETURN_IF_FAILED(scripts->GetFileText(record.text.c_str(), text.Put()));
  // An empty file is a failure, not a script; the record keeps the name for the next fetch.
  RETURN_HR_IF(E_FAIL, text.View().empty());
  record = {.text = text.Text(), .isContent = true};
  return S_OK;
}

}  // namespace

HRESULT CAnnotationData::GetScriptCount(uint32_t* count) noexcept {
  RETURN_HR_IF(E_POINTER, !count);
  *count = static_cast<uint32_t>(m_domain.scripts.size());
  return S_OK;
}

HRESULT CAnnotationData::GetScript(IUIHost* host, uint32_t index, BSTR* text,
                                   bool* isContent) noexcept {
  RETURN_HR_IF(E_POINTER, !text || !isContent);
  *text = nullptr;
  *isContent = false;
  RETURN_HR_IF(E_INVALIDARG, index >= m_domain.scripts.size());
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const qk::CScopedLock lock{m_scriptsLock};
    ScriptRecord& record = m_domain.scripts[index];
    if (!record.text.empty()) {
      if (!record.isContent) RETURN_IF_FAILED(LoadScriptText(host, record));
      RETURN_IF_FAILED(CopyToBstr(record.text, text));
    }
    *isContent = record.isContent;
    return S_OK;
  });
}

HRESULT CAnnotationData::GetCommonCount(uint32_t* count) noexcept {
  RETURN_HR_IF(E_POINTER, !count);
  *count = 0;
  return m_common ? m_common->GetScriptCount(count) : S_OK;
}

HRESULT CAnnotationData::GetCommonItem(IUIHost* host, uint32_t index, BSTR* text,
                                       bool* isContent) noexcept {
  RETURN_HR_IF(E_FAIL, !m_common);
  return m_common->GetScript(host, index, text, isContent);
}

HRESULT CAnnotationData::GetName(BSTR* name) noexcept { return CopyToBstr(m_name, name); }

HRESULT CAnnotationData::MatchesSubFrame(const wchar_t* frameUrl) noexcept {
  const std::wstring& pattern = m_domain.subFramePattern;
  return !pattern.empty() && Contains(ViewOf(frameUrl), pattern) ? S_OK : S_FALSE;
}

HRESULT CAnnotationData::GetParseDelay(const wchar_t* url, int32_t* delay) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !url || !delay);
  return Guarded(E_OUTOFMEMORY, [&] {
    const std::optional<int32_t> found = FindParseDelay(m_domain.parseDelays, url);
    if (!found) return E_FAIL;
    *delay = *found;
    return S_OK;
  });
}

}  // namespace vo
