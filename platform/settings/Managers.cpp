// qkConf.dll. Records each commit under "commit": the key's path, "flush " before it when that was
// asked for, or "together A, B" for a transaction. The knobs "qkConf.Transactions" and
// "qkConf.Manager3", set to 0, make it an older store that lacks that interface.

#include "platform/common/Component.h"
#include "platform/common/Installation.h"
#include "platform/settings/Key.h"
#include "sdk/settings/Manager.h"
#include "support/Files.h"

namespace vo::standin {
namespace {

using Database = std::shared_ptr<CDatabase>;

struct InstalledStore {
  const Database database = std::make_shared<CDatabase>(InstalledValue(kSettingsFileValue));
};

const Database& InstalledDatabase() { return Immortal<InstalledStore>().database; }

enum class IfMissing { kFail, kCreate };

FrameworkResult GiveKey(const Database& database, std::wstring_view path, Access access,
                        IfMissing ifMissing, IQkSettingsKey2** key) {
  *key = nullptr;
  if (!database) return kSettingsNotInitialized;
  if (path.empty()) return kFrameworkBadPointer;
  const FrameworkResult found = database->FindKey(path);
  const bool creates = found == kSettingsValueMissing && ifMissing == IfMissing::kCreate;
  if (FAILED(found) && !creates) return found;
  MakeObject<CKey>(database, std::wstring{path}, access).CopyTo(key);
  return kFrameworkOk;
}

FrameworkResult CommitAlone(IQkSettingsKey2* key, CommitFlags flags) {
  STANDIN_CALL("qkConf.CommitKey");
  if (!key) return kFrameworkBadPointer;
  auto* own = static_cast<CKey*>(key);
  probe::Record("commit", flags == CommitFlags::kFlush ? L"flush " + own->Path() : own->Path());
  return CKey::Commit({own});
}

class CTransaction final : public CStandIn<IQkSettingsTransaction> {
 public:
  FrameworkResult AddKey(IQkSettingsKey2* key, CommitFlags) noexcept override {
    STANDIN_CALL("qkConf.AddKey");
    if (!key) return kFrameworkBadPointer;
    m_keys.emplace_back(static_cast<CKey*>(key));
    m_record += (m_keys.size() == 1 ? L" " : L", ") + m_keys.back()->Path();
    return kFrameworkOk;
  }

  FrameworkResult Commit() noexcept override {
    STANDIN_CALL("qkConf.CommitTransaction");
    probe::Record("commit", m_record);
    return CKey::Commit(m_keys);
  }

 private:
  std::vector<ComPtr<CKey>> m_keys;
  std::wstring m_record = L"together";
};

class CNotification final : public CStandIn<IQkSettingsNotification> {
 public:
  explicit CNotification(std::wstring path) : m_path{std::move(path)} {}

  FrameworkResult GetKey(IQkSettingsKey2** key) noexcept override {
    STANDIN_CALL("qkConf.GetChangedKey");
    return GiveKey(InstalledDatabase(), m_path, Access::kReadWrite, IfMissing::kFail, key);
  }

 private:
  const std::wstring m_path;
};

class CManager final
    : public CStandIn<IQkSettingsManager, IQkSettingsManager3, IQkSettingsTransactions> {
 public:
  FrameworkResult CreateKey(const wchar_t* path, IQkSettingsKey2** key) noexcept override {
    STANDIN_CALL("qkConf.CreateKey");
    return GiveKey(m_database, ViewOf(path), Access::kReadWrite, IfMissing::kCreate, key);
  }

  FrameworkResult OpenKey(const wchar_t* path, IQkSettingsKey2** key) noexcept override {
    STANDIN_CALL("qkConf.OpenKey");
    return GiveKey(m_database, ViewOf(path), Access::kReadWrite, IfMissing::kFail, key);
  }

  FrameworkResult CommitKey(IQkSettingsKey2* key) noexcept override {
    return CommitAlone(key, CommitFlags::kNone);
  }

  FrameworkResult CommitKey(IQkSettingsKey2* key, CommitFlags flags) noexcept override {
    return CommitAlone(key, flags);
  }

  FrameworkResult DeleteKey(const wchar_t* path) noexcept override {
    STANDIN_CALL("qkConf.DeleteKey");
    const FrameworkResult found = m_database->FindKey(ViewOf(path));
    return FAILED(found) ? found : m_database->Commit({{.path = path, .removesKey = true}});
  }

  FrameworkResult RemoveKey(const wchar_t* path, uint32_t) noexcept override {
    return DeleteKey(path);
  }

  FrameworkResult CreateUserKey(const wchar_t* user, const wchar_t* path,
                                IQkSettingsKey2** key) noexcept override {
    if (FAILED(m_database->FindKey(UserRoot(user)))) return kSettingsNotInitialized;
    return CreateKey(JoinPath(UserRoot(user), path).c_str(), key);
  }

  FrameworkResult OpenUserKey(const wchar_t* user, const wchar_t* path,
                              IQkSettingsKey2** key) noexcept override {
    if (FAILED(m_database->FindKey(UserRoot(user)))) return kSettingsNotInitialized;
    return OpenKey(JoinPath(UserRoot(user), path).c_str(), key);
  }

  FrameworkResult RegisterUser(const wchar_t* user) noexcept override {
    STANDIN_CALL("qkConf.RegisterUser");
    return m_database->Commit({{UserRoot(user)}});
  }

  FrameworkResult AttachUser(const wchar_t* user) noexcept override {
    STANDIN_CALL("qkConf.AttachUser");
    return m_database->FindKey(UserRoot(user));
  }

  FrameworkResult AdviseKeyChange(const wchar_t* path, uint32_t, uint32_t,
                                  IQkSettingsChangeSink* sink, uint32_t,
                                  uint32_t* cookie) noexcept override {
    STANDIN_CALL("qkConf.AdviseKeyChange");
    if (!path || !sink) return kFrameworkBadPointer;
    *cookie = m_database->Watch(path, [held = ComPtr{sink}, key = std::wstring{path}] {
      held->OnSettingsChanged(MakeObject<CNotification>(key).Get());
    });
    return kFrameworkOk;
  }

  FrameworkResult UnadviseKeyChange(uint32_t cookie) noexcept override {
    // The sink is let go even when the call is made to fail, or no test could end without a leak.
    const bool wasWatching = m_database->StopWatching(cookie);
    STANDIN_CALL("qkConf.UnadviseKeyChange");
    return wasWatching ? kFrameworkOk : kSettingsValueMissing;
  }

  FrameworkResult BeginTransaction(IQkSettingsTransaction** transaction) noexcept override {
    STANDIN_CALL("qkConf.BeginTransaction");
    MakeObject<CTransaction>().CopyTo(transaction);
    return kFrameworkOk;
  }

 private:
  static std::wstring UserRoot(const wchar_t* user) { return JoinPath(L"Users", user); }

  void* FindInterface(const GUID& iid) noexcept override {
    if (iid == IID_IQkSettingsTransactions && !probe::Knob("qkConf.Transactions", 1))
      return nullptr;
    if (iid == IID_IQkSettingsManager3 && !probe::Knob("qkConf.Manager3", 1)) return nullptr;
    return Implements::FindInterface(iid);
  }

  const Database m_database = InstalledDatabase();
};

class CFileManager final : public CStandIn<IQkSettingsManager, IQkSettingsFile> {
 public:
  FrameworkResult OpenDatabase(const wchar_t* path, SettingsFileFlags flags) noexcept override {
    STANDIN_CALL("qkConf.OpenDatabase");
    m_access = flags == SettingsFileFlags::kReadOnly ? Access::kRead : Access::kReadWrite;
    m_database = std::make_shared<CDatabase>(path);
    return m_database->Load();
  }

  FrameworkResult CreateKey(const wchar_t* path, IQkSettingsKey2** key) noexcept override {
    return GiveKey(m_database, ViewOf(path), m_access, IfMissing::kCreate, key);
  }

  FrameworkResult OpenKey(const wchar_t* path, IQkSettingsKey2** key) noexcept override {
    STANDIN_CALL("qkConf.OpenFileKey");
    return GiveKey(m_database, ViewOf(path), m_access, IfMissing::kFail, key);
  }

  FrameworkResult CommitKey(IQkSettingsKey2* key) noexcept override {
    return CommitAlone(key, CommitFlags::kNone);
  }

 private:
  Database m_database;
  Access m_access = Access::kRead;
};

class CConfiguration final : public CStandIn<IQkSettingsObject> {
 public:
  FrameworkResult OpenKey(const wchar_t* path, IQkSettingsKey2** key) noexcept override {
    STANDIN_CALL("qkConf.OpenConfigurationKey");
    if (!IsAtOrBelow(ViewOf(path), L"QVO")) return kFrameworkAccessDenied;
    return GiveKey(InstalledDatabase(), path, Access::kRead, IfMissing::kFail, key);
  }
};

FrameworkResult CreateManager(const GUID& iid, void** out) {
  STANDIN_CALL("qkConf.CreateManager");
  return MakeObject<CManager>()->QueryInterface(iid, out);
}

FrameworkResult CreateConfiguration(const GUID& iid, void** out) {
  STANDIN_CALL("qkConf.CreateConfiguration");
  return MakeObject<CConfiguration>()->QueryInterface(iid, out);
}

}  // namespace

STANDIN_COMPONENT(ServedClass{CLSID_QkSettingsManager, CreateManager},
                  Serve<CFileManager>(CLSID_QkSettingsFileManager),
                  ServedClass{CLSID_QkSettingsObject, CreateConfiguration})

extern "C" IStoreBackDoor* GetStoreBackDoor() { return InstalledDatabase().get(); }

}  // namespace vo::standin
