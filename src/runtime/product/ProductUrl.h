// The query that the product's own web pages expect.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vo {

// "&product=...&version=...&lang=...&source=toolbar"
void AppendProductQuery(std::wstring& query);

// The base, "?", then "url=" and the escaped target if there is one, then the product query. The
// target is shortened to keep the address within 255 characters. E_INVALIDARG for an empty base,
// E_FAIL when the target cannot be escaped, E_OUTOFMEMORY when the address cannot be put together.
// `url` changes only on success.
[[nodiscard]] HRESULT BuildProductUrl(std::wstring_view target, std::wstring_view base,
                                      std::wstring& url) noexcept;

}  // namespace vo
