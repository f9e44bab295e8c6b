// The product's main user interface: a process of its own, one for each Windows session.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

// The session id follows each of these two, in decimal. The mutex is held until the process is
// ready for requests.
inline constexpr wchar_t kProductUiReadyMutexPrefix[] =
    L"UI.IPC.Ready.{B1000054-7F3C-4E21-9B6D-000000000054}";
inline constexpr wchar_t kProductUiObjectPrefix[] = L"{B100002A-7F3C-4E21-9B6D-00000000002A}";

// The class of its message-only window.
inline constexpr wchar_t kProductUiWindowClass[] = L"{B1000090-7F3C-4E21-9B6D-000000000090}";

inline constexpr GUID IID_IProductUiObject = MakeId(0xA1000045);

inline constexpr GUID UIREQ_ShowMainUiPage = MakeId(0xB100004E);
inline constexpr GUID UIPAGE_BrowserSettings = MakeId(0xB1000016);

enum ProductUiIndex : uint32_t {
  kUiIndexRequest = 0,
  kUiIndexPage = 1,
  kUiIndexTarget = 2,
  // As a boolean, whether the process may be started. As a DWORD, kUiLaunchWaitBriefly or not.
  kUiIndexLaunch = 5,
  kUiIndexPageSection = 100,
};

inline constexpr uint32_t kUiLaunchWaitBriefly = 4;
