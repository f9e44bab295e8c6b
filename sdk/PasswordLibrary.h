// kxCred.dll: the password with which the user may protect the product's settings.
#pragma once

#include <cstdint>

#include "sdk/Object.h"

inline constexpr wchar_t kPasswordLibrary[] = L"kxCred.dll";

inline constexpr GUID CLSID_KxCredStatus = MakeId(0xC100006D);

enum class PasswordPrompt : uint32_t { kSettings = 1 };

// Its class id is also its interface id.
struct IKxCredStatus : IOrvBase {
  static constexpr GUID kId = CLSID_KxCredStatus;

  // Succeeds when the user may go on; E_ABORT when the user cancels.
  virtual HRESULT PromptPassword(HMODULE caller, HWND owner, PasswordPrompt prompt) noexcept = 0;
  virtual bool IsPasswordEnabled() noexcept = 0;
};
