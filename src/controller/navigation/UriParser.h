#pragma once

#include <urlmon.h>

#include <cstdint>
#include <string>

#include "support/ComPtr.h"
#include "support/Handles.h"

namespace vo {

// Older versions, and the other browsers, show an address as it stands.
inline constexpr uint32_t kFirstIEWithDisplayForm = 7;

// Internet Explorer's own parser of addresses. Its library is loaded on first use, and stays for
// as long as this object, which must therefore outlive what it has parsed.
class CUriParser {
 public:
  [[nodiscard]] HRESULT Parse(const std::wstring& url, ComPtr<IUri>& uri) noexcept;

 private:
  UniqueModule m_urlMonModule;
};

}  // namespace vo
