// qkSigChk.dll: tells whether a file is the maker's.
#pragma once

#include "sdk/Object.h"

inline constexpr wchar_t kSignatureCheckLibrary[] = L"qkSigChk.dll";

inline constexpr GUID CLSID_QkSigChkVerifier = MakeId(0xC1000017);
inline constexpr GUID CLSID_QkFileTrust = MakeId(0xB500001B);
inline constexpr GUID IID_IQkSigChkVerifier = MakeId(0xA1000085);

enum class VerifierMode : uint32_t { kNone = 0, kComponents = 1 };
enum class SignatureCheck : uint32_t { kMakerSignature = 3 };
enum class SignatureVerdict : uint32_t { kTrusted = 1, kUnknown = 2, kRefused = 3 };

// The object itself; its class id is also its interface id.
struct IQkSigChk : IOrvBase {
  static constexpr GUID kId = CLSID_QkSigChkVerifier;
  virtual FrameworkResult Start(VerifierMode mode) noexcept = 0;
  virtual SignatureVerdict VerifyFile(const wchar_t* path, SignatureCheck check,
                                      uint32_t flags) noexcept = 0;
};

// The same for resource modules, under a class id of its own.
struct IQkFileTrust : IQkSigChk {
  static constexpr GUID kId = CLSID_QkFileTrust;
  using Extends = IQkSigChk;
};

struct IQkSigChkVerifier : IOrvBase {
  static constexpr GUID kId = IID_IQkSigChkVerifier;
  // Answers the mode that the verifier is in afterwards.
  virtual VerifierMode EnterMode(VerifierMode mode) noexcept = 0;
  virtual SignatureVerdict Verify(const wchar_t* path, SignatureCheck check) noexcept = 0;
};
