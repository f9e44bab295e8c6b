/*
 * Translates between HRESULT and the framework's own result codes through one table that is
 * searched from the top in both directions. Each function traces a failure as it came in, before
 * it is translated, so the trace keeps a code that the translation may lose. The two directions
 * are not exact inverses, because some entries share a value.
 */
#include "runtime/FrameworkResults.h"

#include "runtime/Failure.h"

namespace vo {
namespace {

// MinGW does not declare this one.
constexpr DWORD kErrorTransactionalConflict = 6800;

// Where a value stands twice, the upper row decides and the lower one serves the other direction
// only. E_POINTER becomes kFrameworkBadPointer, but that code turns back into E_INVALIDARG, whose
// row comes first. Likewise kSettingsTypeMismatchAlt becomes TYPE_E_TYPEMISMATCH, which turns back
// into kSettingsTypeMismatch. A new row that repeats a value therefore has to be placed with care.
struct ResultPair {
  HRESULT result;
  FrameworkResult code;
};

// The first match wins, in both directions: two codes stand here twice.
constexpr ResultPair g_frameworkResultTable[] = {
    {S_OK, kFrameworkOk},
    {E_FAIL, kFrameworkFail},
    {E_INVALIDARG, kFrameworkBadPointer},
    {E_NOINTERFACE, kFrameworkNoInterface},
    {E_OUTOFMEMORY, kFrameworkOutOfMemory},
    {E_NOTIMPL, kFrameworkNotImplemented},
    {E_ACCESSDENIED, kFrameworkAccessDenied},
    {__HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND), kFrameworkLoadFailed},
    {__HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND), kFrameworkExportsMissing},
    {__HRESULT_FROM_WIN32(ERROR_BAD_FORMAT), kFrameworkFileRefused},
    {S_FALSE, kFrameworkFalse},
    {kErrorNotFound, kSettingsValueMissing},
    {__HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER), kSettingsBufferTooSmall},
    {__HRESULT_FROM_WIN32(ERROR_INTERNAL_ERROR), kSettingsInternalError},
    {CO_E_NOTINITIALIZED, kSettingsNotInitialized},
    {RPC_E_VERSION_MISMATCH, kSettingsVersionMismatch},
    {__HRESULT_FROM_WIN32(ERROR_INVALID_USER_BUFFER), kSettingsInvalidUserBuffer},
    {CO_E_INIT_SCM_EXEC_FAILURE, kSettingsCode207},
    {TYPE_E_TYPEMISMATCH, kSettingsTypeMismatch},
    {__HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION), kSettingsSharingViolation},
    {__HRESULT_FROM_WIN32(ERROR_DISK_FULL), kSettingsDiskFull},
    {__HRESULT_FROM_WIN32(ERROR_FILE_CORRUPT), kSettingsFileCorrupt},
    {__HRESULT_FROM_WIN32(kErrorTransactionalConflict), kSettingsTransactionConflict},
    {E_POINTER, kFrameworkBadPointer},
    {E_UNEXPECTED, kSettingsUnexpected},
    {TYPE_E_TYPEMISMATCH, kSettingsTypeMismatchAlt},
};

}  // namespace

HRESULT FrameworkResultToHResult(FrameworkResult code) noexcept {
  TRACE_IF_FAILED(code);
  for (const ResultPair& pair : g_frameworkResultTable) {
    if (pair.code == code) return pair.result;
  }
  return FAILED(code) ? E_FAIL : S_OK;
}

FrameworkResult HResultToFrameworkResult(HRESULT result) noexcept {
  TRACE_IF_FAILED(result);
  for (const ResultPair& pair : g_frameworkResultTable) {
    if (pair.result == result) return pair.code;
  }
  // Only the sign of an unlisted result survives: E_ABORT becomes kFrameworkFail.
  return FAILED(result) ? kFrameworkFail : kFrameworkOk;
}

}  // namespace vo
