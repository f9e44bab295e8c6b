// The ways into the settings store, qkConf.dll. Any thread may use them.
//
// A key is named by its path, with backslashes. Opening one that does not exist answers
// kSettingsValueMissing. Creating one that exists opens it; a new one is stored when it is
// committed.
#pragma once

#include "sdk/settings/Key.h"

inline constexpr wchar_t kSettingsLibrary[] = L"qkConf.dll";

inline constexpr GUID CLSID_QkSettingsManager = MakeId(0xC1000033);
inline constexpr GUID CLSID_QkSettingsFileManager = MakeId(0xC1000063);
inline constexpr GUID CLSID_QkSettingsObject = MakeId(0xC1000024);

inline constexpr GUID IID_IQkSettingsManager = MakeId(0xA100006C);
inline constexpr GUID IID_IQkSettingsManager2 = MakeId(0xA1000066);
inline constexpr GUID IID_IQkSettingsManager3 = MakeId(0xA1000071);
inline constexpr GUID IID_IQkSettingsTransactions = MakeId(0xA100001C);
inline constexpr GUID IID_IQkSettingsChangeSink = MakeId(0xA1000079);
inline constexpr GUID IID_IQkSettingsObject = MakeId(0xA100003C);
inline constexpr GUID IID_IQkSettingsTransaction = MakeId(0xA10000A2);
inline constexpr GUID IID_IQkSettingsNotification = MakeId(0xA10000A3);
inline constexpr GUID IID_IQkSettingsFile = MakeId(0xA10000A4);

enum class CommitFlags : uint32_t { kNone = 0, kFlush = 1 };
enum class SettingsFileFlags : uint32_t { kReadOnly = 8 };

// What stands for a change notification that was never asked for.
inline constexpr uint32_t kNoSettingsCookie = 0xFFFFFFFF;

struct IQkSettingsNotification : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsNotification;
  // Gives no key when the change removed it.
  virtual FrameworkResult GetKey(IQkSettingsKey2** key) noexcept = 0;
};

struct IQkSettingsChangeSink : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsChangeSink;
  // May come on any thread.
  virtual void OnSettingsChanged(IQkSettingsNotification* notification) noexcept = 0;
};

struct IQkSettingsManager : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsManager;
  virtual FrameworkResult CreateKey(const wchar_t* path, IQkSettingsKey2** key) noexcept = 0;
  virtual FrameworkResult OpenKey(const wchar_t* path, IQkSettingsKey2** key) noexcept = 0;
  // After a failure the key still holds its changes.
  virtual FrameworkResult CommitKey(IQkSettingsKey2* key) noexcept = 0;
};

struct IQkSettingsManager2 : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsManager2;
  virtual FrameworkResult CreateKey(const wchar_t* path, IQkSettingsKey2** key) noexcept = 0;
  virtual FrameworkResult OpenKey(const wchar_t* path, IQkSettingsKey2** key) noexcept = 0;
  virtual FrameworkResult DeleteKey(const wchar_t* path) noexcept = 0;

  // A Windows user's own part of the store, which exists once that user is registered.
  virtual FrameworkResult CreateUserKey(const wchar_t* user, const wchar_t* path,
                                        IQkSettingsKey2** key) noexcept = 0;
  virtual FrameworkResult OpenUserKey(const wchar_t* user, const wchar_t* path,
                                      IQkSettingsKey2** key) noexcept = 0;
  virtual FrameworkResult RegisterUser(const wchar_t* user) noexcept = 0;
  virtual FrameworkResult AttachUser(const wchar_t* user) noexcept = 0;

  virtual FrameworkResult CommitKey(IQkSettingsKey2* key, CommitFlags flags) noexcept = 0;
  virtual FrameworkResult RemoveKey(const wchar_t* path, uint32_t flags) noexcept = 0;

  // The store holds the sink until the cookie is given back. The three numbers are always 0.
  virtual FrameworkResult AdviseKeyChange(const wchar_t* path, uint32_t scope, uint32_t filter,
                                          IQkSettingsChangeSink* sink, uint32_t flags,
                                          uint32_t* cookie) noexcept = 0;
  virtual FrameworkResult UnadviseKeyChange(uint32_t cookie) noexcept = 0;
};

// A manager whose CommitKey understands CommitFlags::kFlush.
struct IQkSettingsManager3 : IQkSettingsManager2 {
  static constexpr GUID kId = IID_IQkSettingsManager3;
  using Extends = IQkSettingsManager2;
};

struct IQkSettingsTransaction : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsTransaction;
  virtual FrameworkResult AddKey(IQkSettingsKey2* key, CommitFlags flags) noexcept = 0;
  // Stores the changes of all the keys, or of none.
  virtual FrameworkResult Commit() noexcept = 0;
};

// Not every manager offers this.
struct IQkSettingsTransactions : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsTransactions;
  virtual FrameworkResult BeginTransaction(IQkSettingsTransaction** transaction) noexcept = 0;
};

// Offered by the file manager, which works without the settings service: it serves the keys of the
// database file that it was told to open.
struct IQkSettingsFile : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsFile;
  virtual FrameworkResult OpenDatabase(const wchar_t* path, SettingsFileFlags flags) noexcept = 0;
};

// The product configuration: the keys below "QVO", for reading only.
struct IQkSettingsObject : IOrvBase {
  static constexpr GUID kId = IID_IQkSettingsObject;
  virtual FrameworkResult OpenKey(const wchar_t* path, IQkSettingsKey2** key) noexcept = 0;
};
