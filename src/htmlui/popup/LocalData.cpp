#include "htmlui/popup/LocalData.h"

#include <algorithm>

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "runtime/channels/ProfileServer.h"
#include "support/ComPtr.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr std::wstring_view kFileScheme = L"file://";

// Resolves ".", ".." and slashes exactly as opening the file would. Empty on failure.
std::wstring FullPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length =
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  full.resize(length < full.size() ? length : 0);
  return full;
}

// File names ignore the case of every alphabet.
bool PathStartsWith(std::wstring_view path, std::wstring_view prefix) noexcept {
  const std::wstring_view start = path.substr(0, prefix.size());
  return CompareStringOrdinal(start.data(), static_cast<int>(start.size()), prefix.data(),
                              static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

HRESULT GetLocalDataFolder(std::wstring& folder) {
  ComPtr<IQkDataElement> reply;
  RETURN_IF_FAILED(GetLocalDataPath(reply));
  const std::wstring path{ViewOf(reply)};
  RETURN_HR_IF(E_FAIL, path.empty());
  std::optional<std::wstring> expanded = qk::ExpandPathVariables(path.c_str());
  RETURN_HR_IF(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND), !expanded);
  folder = std::move(*expanded);
  return S_OK;
}

std::optional<std::wstring> ResolveLocalFile(std::wstring_view url, const std::wstring& folder) {
  if (StartsWithNoCase(url, kFileScheme)) url.remove_prefix(kFileScheme.size());
  std::wstring path = FullPath(std::wstring{url});
  std::wstring root = FullPath(folder);
  if (root.empty()) return std::nullopt;
  // Without the separator, "data2" would pass for a part of "data".
  if (!root.ends_with(L'\\')) root += L'\\';
  if (!PathStartsWith(path, root)) return std::nullopt;
  // Resolved, so that the file that is opened is the one that was checked.
  return path;
}

HRESULT LoadLocalFile(const std::wstring& path, IOrvHTMLDataRequest& request) {
  std::string bytes;
  if (const HRESULT read = ReadFileBytes(path, bytes); FAILED(read)) {
    TraceError(L"Cannot read {}", path);
    RETURN_HR(read);
  }
  // An empty file is there, and loads nothing.
  if (bytes.empty()) return S_OK;

  const auto sink = Query<IOrvHTMLDataSink>(&request);
  RETURN_HR_IF(E_INVALIDARG, !sink);
  BYTE* buffer = sink->AllocateData(bytes.size());
  RETURN_HR_IF(E_OUTOFMEMORY, !buffer);
  std::ranges::copy(bytes, buffer);
  return S_OK;
}

}  // namespace vo
