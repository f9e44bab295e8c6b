#include "controller/records/SubmissionRecorder.h"

#include <sys/timeb.h>

#include <string>

#include "runtime/Failure.h"
#include "runtime/settings/SettingsKeys.h"
#include "support/Bstr.h"
#include "support/Clock.h"
#include "support/Files.h"

namespace vo {
namespace {

constexpr wchar_t kPageBadList[] = L"PageBadSubmissions";
constexpr wchar_t kPiiList[] = L"PIISubmissions";

constexpr wchar_t kRecordsSubKey[] = L"SubmissionList";
constexpr wchar_t kLimitValue[] = L"SubmissionLimit";
constexpr wchar_t kCountValue[] = L"SubmissionListCount";
constexpr wchar_t kTimeValue[] = L"Time";
constexpr wchar_t kUrlValue[] = L"Url";

constexpr uint32_t kDefaultLimit = 100;

// Another process may have written a record that it has not counted yet.
constexpr uint32_t kNumbersToTry = 3;

enum PiiRecordFlag : uint32_t { kFlagViewedAnyway = 0x1, kFlagA = 0x2, kFlagB = 0x4 };

struct Submission {
  const wchar_t* list;
  // A bad page keeps its own form of record, even in the list of forms.
  bool pageBad;
  std::wstring url;
  ComPtr<IPIIReason> reason;
  bool viewedAnyway;
};

HRESULT WritePageBadRecord(const CSettingsKey& record, const Submission& submission) {
  RETURN_IF_FAILED(record.SetTime(kTimeValue, Now()));
  RETURN_IF_FAILED(record.SetString(kUrlValue, submission.url));
  return record.SetDword(L"Code", submission.viewedAnyway);
}

HRESULT WritePiiRecord(const CSettingsKey& record, const Submission& submission) {
  RETURN_HR_IF(E_FAIL, !submission.reason);
  IPIIReason& reason = *submission.reason;
  const auto text = [&](auto read) {
    Bstr value;
    TRACE_IF_FAILED((reason.*read)(value.Put()));
    return value.Text();
  };
  const auto flag = [&](auto read, uint32_t bit) {
    bool value = false;
    TRACE_IF_FAILED((reason.*read)(&value));
    return value ? bit : 0;
  };

  RETURN_IF_FAILED(record.SetTime(kTimeValue, Now()));
  if (__timeb64 zone{}; _ftime64_s(&zone) == 0) {
    RETURN_IF_FAILED(
        record.SetDword(L"LocalTZUTCOffsetMins", static_cast<uint32_t>(zone.timezone)));
  }
  RETURN_IF_FAILED(record.SetString(kUrlValue, submission.url));
  RETURN_IF_FAILED(record.SetString(L"RefererUrl", text(&IPIIReason::GetRefererUrl)));
  RETURN_IF_FAILED(record.SetString(L"PolicyID", text(&IPIIReason::GetPolicyId)));
  RETURN_IF_FAILED(record.SetString(L"FieldIDs", text(&IPIIReason::GetFieldIds)));
  return record.SetDword(L"Flags", (submission.viewedAnyway ? kFlagViewedAnyway : 0) |
                                       flag(&IPIIReason::GetFlagA, kFlagA) |
                                       flag(&IPIIReason::GetFlagB, kFlagB));
}

// Raises `number` to that of the record written.
HRESULT WriteRecord(const CSettingsStore& store, const std::wstring& listPath,
                    const Submission& submission, uint32_t& number) {
  const std::wstring recordsPath = JoinPath(listPath, kRecordsSubKey);
  CSettingsKey records;
  RETURN_IF_FAILED(store.CreateKey(recordsPath, records));

  for (uint32_t attempt = 0; attempt < kNumbersToTry; ++attempt) {
    CSettingsKey record;
    RETURN_IF_FAILED(store.CreateKey(JoinPath(recordsPath, std::to_wstring(++number)), record));
    if (UnixTime time = 0; record.GetTime(kTimeValue, time) != kSettingsValueMissing) continue;

    RETURN_IF_FAILED(submission.pageBad ? WritePageBadRecord(record, submission)
                                        : WritePiiRecord(record, submission));
    return record.Commit();
  }
  RETURN_HR(HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS));
}

HRESULT Append(const CSettingsStore& store, const Submission& submission) {
  const std::wstring listPath = JoinPath(kToolbarKey, submission.list);
  CSettingsKey list;
  RETURN_IF_FAILED(store.CreateKey(listPath, list));

  uint32_t limit = kDefaultLimit;
  const FrameworkResult limitRead = list.GetDword(kLimitValue, limit);
  if (limitRead != kSettingsValueMissing) RETURN_IF_FAILED(limitRead);
  uint32_t count = 0;
  const FrameworkResult countRead = list.GetDword(kCountValue, count);
  if (countRead != kSettingsValueMissing) RETURN_IF_FAILED(countRead);
  if (count >= limit) {
    TraceWarning(L"{} is full", submission.list);
    return S_FALSE;
  }

  RETURN_IF_FAILED(WriteRecord(store, listPath, submission, count));
  RETURN_IF_FAILED(list.SetDword(kCountValue, count));
  if (limitRead == kSettingsValueMissing) list.SetDword(kLimitValue, limit);
  return list.Commit();
}

}  // namespace

void CSubmissionRecorder::RecordSubmission(RatingState state, bool viewedAnyway) const noexcept {
  const SubRating<IPIIReason> form = m_rater.GetPiiReason();
  const bool hasHarmlessForm = form.level == kLevelSafe;
  if (!hasHarmlessForm && !IsPageBadRating(state) && !IsPiiRating(state)) return;

  Guarded([&] {
    Submission submission{.list = hasHarmlessForm || IsPiiRating(state) ? kPiiList : kPageBadList,
                          .pageBad = IsPageBadRating(state),
                          .url = hasHarmlessForm ? m_window.GetLocationUrl() : std::wstring{},
                          .reason = hasHarmlessForm ? form.detail : m_rater.KeptPiiReason(),
                          .viewedAnyway = viewedAnyway};
    // Only a threat has a blocked address of its own; otherwise it is that of some earlier page.
    if (submission.url.empty() && IsThreatRating(state)) submission.url = m_block.BlockedUrl();
    if (submission.url.empty()) return;

    if (const CSettingsStore* store = m_settings.EnsureSettingsManager()) {
      TRACE_IF_FAILED(Append(*store, submission));
    }
  });
}

}  // namespace vo
