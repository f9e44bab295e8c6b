#include "platform/setup/Installer.h"

#include <shlobj.h>

#include <filesystem>

#include "platform/common/Installation.h"
#include "platform/setup/Check.h"
#include "platform/setup/Product.h"
#include "sdk/base/Environment.h"
#include "support/RegistryKey.h"

namespace vo::standin {
namespace {

namespace fs = std::filesystem;

std::wstring ProductFolderBelow(const KNOWNFOLDERID& id) {
  UniqueTaskMemory<wchar_t> folder;
  Check(SHGetKnownFolderPath(id, 0, nullptr, folder.Put()), "finding a system folder");
  return JoinPath(folder.Get(), L"Talvor\\Keyvane");
}

void CopyFiles(const Layout& layout) {
  const std::wstring built = BuiltProductFolder();
  if (layout.programFolder == built) return;
  fs::remove_all(layout.programFolder);
  fs::create_directories(layout.programFolder);
  fs::copy(built, layout.programFolder, fs::copy_options::recursive);
}

void RegisterFolders(const Layout& layout) {
  const std::pair<const wchar_t*, std::wstring> values[] = {
      {kSharedComponentsValue, layout.SharedFolder()},
      {L"INSTALLDIR", layout.programFolder},
      {L"INSTALLDIR64", layout.programFolder},
      {L"MUIDIR", JoinPath(layout.programFolder, L"MUI")},
      {L"BRANDINGDIR", JoinPath(layout.programFolder, L"Branding")},
      {L"SERVICEFILENAME", L"voService.exe"},
      {L"QKDATA", layout.dataFolder},
      {L"INSTALLCACHEDIR", JoinPath(JoinPath(layout.dataFolder, L"Cache"), kInstalledVersion)},
      {kSettingsFileValue, layout.SettingsFile()},
      {L"APPDATA", layout.dataFolder},
  };
  CRegistryKey key;
  Check(key.Create(HKEY_LOCAL_MACHINE, BaseLibraryKeyPath().c_str()), "creating the product's key");
  for (const auto& [name, value] : values) Check(key.SetString(name, value), "writing a folder");
}

}  // namespace

std::wstring BuiltProductFolder() {
  return JoinPath(FolderOf(FolderOf(ModulePath(nullptr))), L"product");
}

Layout MachineLayout() {
  return {ProductFolderBelow(FOLDERID_ProgramFiles), ProductFolderBelow(FOLDERID_ProgramData)};
}

std::wstring BaseLibraryKeyPath() { return SiloKeyPath(kBaseLibraryKey); }

void Install(const Layout& layout) {
  CopyFiles(layout);
  fs::create_directories(layout.dataFolder);
  RegisterFolders(layout);
  InstallProduct(layout);
}

void LoadBaseLibrary(const Layout& layout) {
  const std::wstring path = JoinPath(layout.SharedFolder(), L"qkBase.dll");
  if (!LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)) {
    Check(GetLastError(), "loading qkBase.dll");
  }
  qk::SetIsolationSilo(kIsolationSilo);
  qk::SetIsolationRegistryHive(kIsolationHive);
}

}  // namespace vo::standin
