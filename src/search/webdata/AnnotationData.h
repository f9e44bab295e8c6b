#pragma once

#include <string>

#include "runtime/Object.h"
#include "sdk/WebData.h"
#include "sdk/base/Locks.h"
#include "search/webdata/AnnotationConfig.h"

namespace vo {

// One annotation domain, or the nameless one that holds the common scripts. Any thread may call. A
// script that is named by its file is read when it is first asked for, and then kept.
class CAnnotationData final : public CObject<IAnnotationData> {
 public:
  CAnnotationData(std::wstring name, AnnotationDomain domain,
                  ComPtr<IAnnotationData> common) noexcept
      : m_name{std::move(name)}, m_domain{std::move(domain)}, m_common{std::move(common)} {}

  HRESULT GetScriptCount(uint32_t* count) noexcept override;
  HRESULT GetScript(IUIHost* host, uint32_t index, BSTR* text, bool* isContent) noexcept override;
  HRESULT GetCommonCount(uint32_t* count) noexcept override;
  HRESULT GetCommonItem(IUIHost* host, uint32_t index, BSTR* text,
                        bool* isContent) noexcept override;
  HRESULT GetName(BSTR* name) noexcept override;
  HRESULT MatchesSubFrame(const wchar_t* frameUrl) noexcept override;
  HRESULT GetParseDelay(const wchar_t* url, int32_t* delay) noexcept override;

 private:
  const std::wstring m_name;
  AnnotationDomain m_domain;  // only the content of its script records ever changes
  const ComPtr<IAnnotationData> m_common;
  qk::CCriticalSection m_scriptsLock;
};

}  // namespace vo
