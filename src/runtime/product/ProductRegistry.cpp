/*
 * Reads texts from the registry below HKEY_LOCAL_MACHINE. ReadProductValue and QueryMachineId
 * first get the path of the product's key and then leave the reading to ReadMachineValue, which
 * also traces failures. Without that path they return nothing.
 */
#include "runtime/product/ProductRegistry.h"

#include "runtime/Failure.h"
#include "runtime/base/Paths.h"
#include "sdk/base/Product.h"
#include "support/Files.h"
#include "support/RegistryKey.h"

namespace qk {

std::optional<std::wstring> GetProductRegistryPath() {
  std::optional<std::wstring> path = ReadText(QkGetProductRegistryPath);
  // An empty path counts as missing: as a subkey it would stand for HKEY_LOCAL_MACHINE itself.
  if (path && !path->empty()) return path;
  vo::TraceError(L"The product has no registry key");
  return std::nullopt;
}

}  // namespace qk

namespace vo {

std::optional<std::wstring> ReadMachineValue(const std::wstring& path, const wchar_t* name,
                                             TraceFailures traced) {
  CRegistryKey key;
  std::wstring text;
  LSTATUS status =
      key.Open(HKEY_LOCAL_MACHINE, path.c_str(), KEY_READ | qk::GetProductRegistryView());
  const bool opened = status == ERROR_SUCCESS;
  if (opened) status = key.QueryString(name, text);
  // A value that exists but is empty comes back as an empty text, not as nullopt.
  if (status == ERROR_SUCCESS) return text;
  // A key that does not open is traced in either mode; kOfTheKeyOnly silences only the value.
  if (!opened || traced == TraceFailures::kAll) {
    TraceError(L"Cannot read {} of {}: error {}", name, path, status);
  }
  return std::nullopt;
}

std::optional<std::wstring> ReadProductValue(const wchar_t* name, TraceFailures traced) {
  const std::optional<std::wstring> path = qk::GetProductRegistryPath();
  return path ? ReadMachineValue(*path, name, traced) : std::nullopt;
}

std::optional<std::wstring> QueryMachineId() {
  const std::optional<std::wstring> path = qk::GetProductRegistryPath();
  return path ? ReadMachineValue(JoinPath(*path, L"Identifiers"), L"MID") : std::nullopt;
}

}  // namespace vo
