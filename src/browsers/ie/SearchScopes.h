// Internet Explorer's search providers: one "scope" each, a key of the current user's registry.
// They are read directly, and written through the registry broker.
#pragma once

#include <windows.h>

#include <string>

namespace vo {

// The path of the scope that the product adds, under HKEY_CURRENT_USER.
[[nodiscard]] std::wstring OwnSearchScopeKey();

// The key name of the first scope with that display name, in any case; E_FAIL for none.
HRESULT FindProviderByName(const wchar_t* name, std::wstring& scope);

HRESULT GetDefaultScopeName(std::wstring& name);

// Under the product's own scope key, unless a scope has that name. Every value is sent whatever
// became of the others; an icon that could not be set is no failure.
HRESULT AddSearchScope(const wchar_t* name, const wchar_t* url, const wchar_t* suggestionsUrl);

HRESULT WriteDefaultScope(const std::wstring& scope);

// Asks Internet Explorer to make the scope its default. When it tries and fails, and not because
// the user declined, the value is written after all.
HRESULT RequestDefaultScope(const std::wstring& scope);

}  // namespace vo
