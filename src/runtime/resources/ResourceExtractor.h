#pragma once

#include <string>
#include <string_view>

#include "support/Handles.h"

namespace vo {

// Reads the resources of one module, and writes them to files. Without a module everything is
// E_FAIL; a resource that the module lacks is E_INVALIDARG.
class CResourceExtractor {
 public:
  enum class IfExists { kKeep, kOverwrite };

  // The module stays the caller's.
  HRESULT AttachModule(HMODULE module) noexcept;
  // E_INVALIDARG unless the file is on the language folder's drive and has the maker's signature.
  HRESULT LoadModule(const wchar_t* path) noexcept;

  // A view into the module, and a copy that ends in a zero byte, which its size counts. Both are
  // empty after a failure.
  HRESULT GetResource(const wchar_t* name, const wchar_t* type,
                      std::string_view& bytes) const noexcept;
  HRESULT GetResourceCopy(const wchar_t* name, const wchar_t* type,
                          std::string& copy) const noexcept;

  // The folder ends in its backslash.
  HRESULT GetModuleDirectory(std::wstring& folder) const noexcept;
  HRESULT GetModuleFileName(std::wstring& fileName) const noexcept;

  // Lists with ";" between the entries. A type that is a number goes by its Windows name,
  // "RT_HTML", or is left out; a name that is a number reads "#12".
  HRESULT EnumTypes(std::wstring& types) const noexcept;
  HRESULT EnumNames(const wchar_t* type, std::wstring& names) const noexcept;

  // S_FALSE when a file was there and is kept.
  HRESULT WriteResourceToFile(const wchar_t* path, const wchar_t* name, const wchar_t* type,
                              IfExists ifExists) const noexcept;

  // For each name of that type that contains the pattern, in any case, writes the RT_HTML resource
  // of that name into the graphics folder, keeping what is there. Answers the first failure.
  HRESULT ExtractResources(const wchar_t* pattern, const wchar_t* type) const noexcept;

  // "Graphics\<the module's name>" beside the module, made when missing.
  HRESULT PrepareGraphicsFolder(std::wstring& folder) const noexcept;

 private:
  HRESULT SplitModulePath(std::wstring& folder, std::wstring& fileName) const noexcept;

  HMODULE m_module = nullptr;
  UniqueModule m_ownedModule;
  std::wstring m_ownedPath;  // Windows does not know the path of a module loaded as data
};

}  // namespace vo
