#include "runtime/settings/HVQSettingsHelper.h"

#include "runtime/Failure.h"
#include "runtime/FrameworkResults.h"
#include "runtime/loading/ObjectCreation.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr uint32_t kTransactionReport = 1;

}  // namespace

CHVQSettingsHelper::~CHVQSettingsHelper() {
  if (m_pending.size() == 1) CommitAlone(m_pending.begin()->second);
  if (m_pending.size() > 1) CommitTogether();
}

HRESULT CHVQSettingsHelper::OpenKey(ZString path, IfMissing ifMissing) noexcept {
  if (const FrameworkResult connected = Connect(); FAILED(connected)) return Answer(connected);
  return Guarded(E_OUTOFMEMORY, [&] { return Answer(SwitchKey(path.Get(), ifMissing)); });
}

HRESULT CHVQSettingsHelper::GetDword(ZString name, uint32_t& value) noexcept {
  return Answer(m_key.GetDword(name, value));
}

HRESULT CHVQSettingsHelper::GetString(ZString name, std::wstring& text) noexcept {
  return Answer(m_key.GetString(name, text));
}

HRESULT CHVQSettingsHelper::GetBinary(ZString name, void* buffer, uint32_t& size) noexcept {
  return Answer(m_key.GetBinary(name, buffer, size));
}

HRESULT CHVQSettingsHelper::GetTime(ZString name, UnixTime& time) noexcept {
  return Answer(m_key.GetTime(name, time));
}

HRESULT CHVQSettingsHelper::SetDword(ZString name, uint32_t value) noexcept {
  return Answer(AfterWrite(m_key.SetDword(name, value)));
}

HRESULT CHVQSettingsHelper::SetString(ZString name, ZString text) noexcept {
  return Answer(AfterWrite(m_key.SetString(name, text)));
}

HRESULT CHVQSettingsHelper::SetQword(ZString name, int64_t value) noexcept {
  return Answer(AfterWrite(m_key.SetTime(name, value)));
}

FrameworkResult CHVQSettingsHelper::Connect() noexcept {
  if (m_manager) return kFrameworkOk;
  RETURN_IF_FAILED(
      HResultToFrameworkResult(CreateObjectByClsid(CLSID_QkSettingsManager, m_manager)));
  m_manager3 = Query<IQkSettingsManager3>(m_manager);
  m_transactions = Query<IQkSettingsTransactions>(m_manager);
  if (m_manager3) return kFrameworkOk;
  // An old store is reported once; the next call makes do with it.
  ReportFailure(S_OK);
  RETURN_HR(kFrameworkNoInterface);
}

FrameworkResult CHVQSettingsHelper::SwitchKey(const wchar_t* path, IfMissing ifMissing) {
  RETURN_HR_IF(kFrameworkBadPointer, ViewOf(path).empty());
  if (EqualsNoCase(path, m_path)) return kFrameworkOk;
  m_key = {};
  m_path.clear();

  CSettingsKey key{nullptr, m_manager};
  if (const auto written = m_pending.find(path); written != m_pending.end()) {
    key = written->second;
  } else if (const FrameworkResult opened = m_manager->OpenKey(path, key.Put());
             opened == kSettingsValueMissing && ifMissing == IfMissing::kCreate) {
    REPORT_AND_RETURN_IF_FAILED(m_manager->CreateKey(path, key.Put()));
  } else if (FAILED(opened)) {
    TraceInfo(L"Key {}: {:#010x}", path, static_cast<uint32_t>(opened));
    return opened;
  }
  m_path = path;
  m_key = std::move(key);
  return kFrameworkOk;
}

FrameworkResult CHVQSettingsHelper::AfterWrite(FrameworkResult written) noexcept {
  if (FAILED(written)) return written;
  if (!m_transactions) return CommitAlone(m_key);
  return Guarded(kFrameworkOutOfMemory, [&] {
    m_pending.try_emplace(m_path, m_key);
    return written;
  });
}

FrameworkResult CHVQSettingsHelper::CommitAlone(const CSettingsKey& key) noexcept {
  REPORT_AND_RETURN_IF_FAILED(m_manager3 ? m_manager3->CommitKey(key.Get(), CommitFlags::kFlush)
                                         : key.Commit());
  return kFrameworkOk;
}

void CHVQSettingsHelper::CommitTogether() noexcept {
  ComPtr<IQkSettingsTransaction> transaction;
  if (const FrameworkResult begun = m_transactions->BeginTransaction(transaction.Put());
      FAILED(begun) || !transaction) {
    ReportFailure(begun, {.kind = kTransactionReport});
    return;
  }
  for (const auto& [path, key] : m_pending) {
    if (const FrameworkResult added = transaction->AddKey(key.Get(), CommitFlags::kFlush);
        FAILED(added)) {
      TraceError(L"Key {} stays out of the transaction", path);
      ReportFailure(added,
                    {.kind = kTransactionReport, .detailName = L"key", .detail = path.c_str()});
    }
  }
  if (const FrameworkResult committed = transaction->Commit(); FAILED(committed)) {
    ReportFailure(committed, {.kind = kTransactionReport});
  }
}

HRESULT CHVQSettingsHelper::Answer(FrameworkResult result) noexcept {
  m_lastResult = result;
  // The conversion would trace this ordinary answer as a failure.
  return result == kSettingsValueMissing ? kErrorNotFound : FrameworkResultToHResult(result);
}

}  // namespace vo
