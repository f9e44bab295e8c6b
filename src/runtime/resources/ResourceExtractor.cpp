#include "runtime/resources/ResourceExtractor.h"

#include <shlwapi.h>

#include <array>
#include <vector>

#include "runtime/Failure.h"
#include "runtime/loading/Components.h"
#include "runtime/resources/MUIResourceLoader.h"
#include "sdk/SignatureCheck.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kListSeparator = L';';

// By their numbers, some of which stand for nothing.
constexpr std::array<std::wstring_view, 25> kTypeNames = {
    L"",          L"RT_CURSOR",       L"RT_BITMAP",       L"RT_ICON", L"RT_MENU",
    L"RT_DIALOG", L"RT_STRING",       L"RT_FONTDIR",      L"RT_FONT", L"RT_ACCELERATOR",
    L"RT_RCDATA", L"RT_MESSAGETABLE", L"RT_GROUP_CURSOR", L"",        L"RT_GROUP_ICON",
    L"",          L"RT_VERSION",      L"RT_DLGINCLUDE",   L"",        L"RT_PLUGPLAY",
    L"RT_VXD",    L"RT_ANICURSOR",    L"RT_ANIICON",      L"RT_HTML", L"RT_MANIFEST",
};

// Filled from the callbacks of Windows, which no exception may pass.
struct List {
  std::wstring text;
  HRESULT result = S_OK;

  template <class MakeEntry>
  static BOOL Append(LONG_PTR context, MakeEntry makeEntry) noexcept {
    List& list = *reinterpret_cast<List*>(context);
    list.result = Guarded(E_OUTOFMEMORY, [&] {
      const auto entry = makeEntry();
      if (!entry.empty() && !list.text.empty()) list.text += kListSeparator;
      list.text += entry;
      return S_OK;
    });
    return SUCCEEDED(list.result);
  }
};

BOOL CALLBACK AppendType(HMODULE, wchar_t* type, LONG_PTR list) noexcept {
  return List::Append(list, [&]() -> std::wstring_view {
    if (!IS_INTRESOURCE(type)) return type;
    const auto number = reinterpret_cast<uintptr_t>(type);
    return number < kTypeNames.size() ? kTypeNames[number] : L"";
  });
}

BOOL CALLBACK AppendName(HMODULE, const wchar_t*, wchar_t* name, LONG_PTR list) noexcept {
  return List::Append(list, [&] {
    return IS_INTRESOURCE(name) ? Format(L"#{}", reinterpret_cast<uintptr_t>(name))
                                : std::wstring{name};
  });
}

bool IsUnderMuiRoot(const wchar_t* path) {
  if (!path || PathIsRelativeW(path)) return false;
  const std::optional<std::wstring> root = GetMuiDirectory();
  return root && PathIsSameRootW(root->c_str(), path);
}

bool IsTrustedModule(const wchar_t* path) noexcept {
  ComPtr<IQkFileTrust> verifier;
  if (FAILED(CreateComponentObject({ComponentFolder::kShared, kSignatureCheckLibrary},
                                   CLSID_QkFileTrust, verifier))) {
    return false;
  }
  if (verifier->VerifyFile(path, SignatureCheck::kMakerSignature, 0) ==
      SignatureVerdict::kTrusted) {
    return true;
  }
  ReportFailure(TRUST_E_FAIL);
  return false;
}

// A resource's name must not lead out of the folder that it is written to.
bool IsPlainFileName(std::wstring_view name) noexcept {
  return name.find_first_of(L"\\/:") == std::wstring_view::npos && !Contains(name, L"..");
}

HRESULT EnsureFolder(const std::wstring& path) noexcept {
  RETURN_LAST_ERROR_IF(!CreateDirectoryW(path.c_str(), nullptr) &&
                       GetLastError() != ERROR_ALREADY_EXISTS);
  return S_OK;
}

}  // namespace

HRESULT CResourceExtractor::AttachModule(HMODULE module) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !module);
  m_ownedModule.Reset();
  m_ownedPath.clear();
  m_module = module;
  return S_OK;
}

HRESULT CResourceExtractor::LoadModule(const wchar_t* path) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    RETURN_HR_IF(E_INVALIDARG, !IsUnderMuiRoot(path) || !IsTrustedModule(path));
    *this = {};
    m_ownedPath = path;
    m_ownedModule.Reset(
        LoadLibraryExW(path, nullptr, DONT_RESOLVE_DLL_REFERENCES | LOAD_LIBRARY_AS_DATAFILE));
    RETURN_LAST_ERROR_IF(!m_ownedModule);
    m_module = m_ownedModule.Get();
    return S_OK;
  });
}

HRESULT CResourceExtractor::GetResource(const wchar_t* name, const wchar_t* type,
                                        std::string_view& bytes) const noexcept {
  bytes = {};
  RETURN_HR_IF(E_FAIL, !m_module);
  HRSRC resource = FindResourceW(m_module, name, type);
  RETURN_HR_IF(E_INVALIDARG, !resource);
  HGLOBAL loaded = LoadResource(m_module, resource);
  RETURN_LAST_ERROR_IF(!loaded);
  const DWORD size = SizeofResource(m_module, resource);
  const auto* data = static_cast<const char*>(LockResource(loaded));
  RETURN_HR_IF(E_FAIL, size == 0 || !data);
  bytes = {data, size};
  return S_OK;
}

HRESULT CResourceExtractor::GetResourceCopy(const wchar_t* name, const wchar_t* type,
                                            std::string& copy) const noexcept {
  copy.clear();
  std::string_view bytes;
  RETURN_IF_FAILED(GetResource(name, type, bytes));
  return Guarded(E_OUTOFMEMORY, [&] {
    copy.reserve(bytes.size() + 1);
    copy.assign(bytes);
    copy.push_back('\0');
    return S_OK;
  });
}

HRESULT CResourceExtractor::GetModuleDirectory(std::wstring& folder) const noexcept {
  std::wstring fileName;
  return SplitModulePath(folder, fileName);
}

HRESULT CResourceExtractor::GetModuleFileName(std::wstring& fileName) const noexcept {
  std::wstring folder;
  return SplitModulePath(folder, fileName);
}

HRESULT CResourceExtractor::EnumTypes(std::wstring& types) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_module);
  List list;
  EnumResourceTypesW(m_module, AppendType, reinterpret_cast<LONG_PTR>(&list));
  RETURN_IF_FAILED(list.result);
  types = std::move(list.text);
  return S_OK;
}

HRESULT CResourceExtractor::EnumNames(const wchar_t* type, std::wstring& names) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_module);
  List list;
  EnumResourceNamesW(m_module, type, AppendName, reinterpret_cast<LONG_PTR>(&list));
  RETURN_IF_FAILED(list.result);
  names = std::move(list.text);
  return S_OK;
}

HRESULT CResourceExtractor::WriteResourceToFile(const wchar_t* path, const wchar_t* name,
                                                const wchar_t* type,
                                                IfExists ifExists) const noexcept {
  RETURN_HR_IF(E_INVALIDARG, !path);
  std::string_view bytes;
  RETURN_IF_FAILED(GetResource(name, type, bytes));
  const DWORD disposition = ifExists == IfExists::kOverwrite ? CREATE_ALWAYS : CREATE_NEW;
  const UniqueHandle file = AdoptFile(
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file && GetLastError() == ERROR_FILE_EXISTS) return S_FALSE;
  RETURN_LAST_ERROR_IF(!file);
  DWORD written = 0;
  RETURN_LAST_ERROR_IF(
      !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  RETURN_HR_IF(HRESULT_FROM_WIN32(ERROR_DISK_FULL), written != bytes.size());
  return S_OK;
}

HRESULT CResourceExtractor::ExtractResources(const wchar_t* pattern,
                                             const wchar_t* type) const noexcept {
  RETURN_HR_IF(E_INVALIDARG, !pattern || !type);
  std::wstring folder;
  RETURN_IF_FAILED(PrepareGraphicsFolder(folder));
  std::wstring names;
  RETURN_IF_FAILED(EnumNames(type, names));

  return Guarded(E_OUTOFMEMORY, [&] {
    HRESULT firstFailure = S_OK;
    for (const std::wstring_view entry : Split(names, kListSeparator)) {
      if (!ContainsNoCase(entry, pattern)) continue;
      const std::wstring name = ToLower(entry);
      const HRESULT result = IsPlainFileName(name)
                                 ? WriteResourceToFile(JoinPath(folder, name).c_str(), name.c_str(),
                                                       RT_HTML, IfExists::kKeep)
                                 : TRACE_IF_FAILED(HRESULT_FROM_WIN32(ERROR_INVALID_NAME));
      // The rest are still written, but a failed one is not passed off as success.
      if (FAILED(result) && SUCCEEDED(firstFailure)) firstFailure = result;
    }
    return firstFailure;
  });
}

HRESULT CResourceExtractor::PrepareGraphicsFolder(std::wstring& folder) const noexcept {
  std::wstring graphics;
  std::wstring fileName;
  RETURN_IF_FAILED(SplitModulePath(graphics, fileName));
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    graphics += L"Graphics";
    RETURN_IF_FAILED(EnsureFolder(graphics));
    folder = JoinPath(graphics, fileName.substr(0, fileName.rfind(L'.')));
    EnsureFolder(folder);
    return S_OK;
  });
}

HRESULT CResourceExtractor::SplitModulePath(std::wstring& folder,
                                            std::wstring& fileName) const noexcept {
  RETURN_HR_IF(E_FAIL, !m_module);
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const std::wstring path = m_ownedModule ? m_ownedPath : ModulePath(m_module);
    RETURN_LAST_ERROR_IF(path.empty());
    const size_t separator = path.rfind(L'\\');
    RETURN_HR_IF(E_FAIL, separator == std::wstring::npos);
    folder = path.substr(0, separator + 1);
    fileName = path.substr(separator + 1);
    return S_OK;
  });
}

}  // namespace vo
