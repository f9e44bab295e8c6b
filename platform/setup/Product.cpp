#include "platform/setup/Product.h"

#include <filesystem>

#include "platform/common/Installation.h"
#include "platform/setup/Check.h"
#include "support/RegistryKey.h"

namespace vo::standin {
namespace {

void WriteValue(const std::wstring& path, const wchar_t* name, const wchar_t* text) {
  CRegistryKey key;
  Check(key.Create(HKEY_LOCAL_MACHINE, path.c_str()), "creating the product's key");
  Check(key.SetString(name, text), "writing what the product is");
}

void CopyDefault(const Layout& layout, const std::wstring& target) {
  if (PathExists(target)) return;
  std::filesystem::create_directories(FolderOf(target));
  std::filesystem::copy_file(
      JoinPath(JoinPath(layout.programFolder, L"Defaults"), FileNameOf(target)), target);
}

}  // namespace

std::wstring ProductKeyPath() { return SiloKeyPath(kProductKey); }

void InstallProduct(const Layout& layout) {
  const std::wstring product = ProductKeyPath();
  WriteValue(product, L"PRODUCTID", L"tspl");
  WriteValue(product, L"PRODUCTNAME", L"Talvor Shield Plus");
  WriteValue(product, L"PRODUCTVERSION", kInstalledVersion);
  WriteValue(JoinPath(product, L"Identifiers"), L"MID", kInstalledMachineId);

  CopyDefault(layout, layout.SettingsFile());
  CopyDefault(layout, JoinPath(layout.dataFolder, L"WQN\\Support.dat"));
}

}  // namespace vo::standin
