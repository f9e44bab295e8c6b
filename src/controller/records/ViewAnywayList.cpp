#include "controller/records/ViewAnywayList.h"

#include <optional>
#include <string>

#include "browsers/settings/UserSettings.h"
#include "runtime/Failure.h"
#include "support/Bstr.h"
#include "support/Files.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr wchar_t kPageBadList[] = L"PageBadViewAnyway";
constexpr wchar_t kPiiList[] = L"PIIViewAnyway";

// An entry is an empty text, named after the verdict.
struct Entry {
  std::wstring listPath;
  std::wstring name;
};

template <class Detail>
std::optional<Entry> MakeEntry(const wchar_t* list, const ComPtr<Detail>& detail) {
  Bstr identifier;
  if (detail) TRACE_IF_FAILED(detail->GetIdentifier(identifier.Put()));
  const std::wstring userKey = CurrentUserKeyPaths().toolbar;
  if (identifier.View().empty() || userKey.empty()) {
    TraceError(L"No entry of {} can be named", list);
    return std::nullopt;
  }
  return Entry{JoinPath(userKey, list), ToLower(identifier.View())};
}

std::optional<Entry> EntryFor(RatingState state, const ComPtr<ISiteRatingInfo>& info,
                              const ComPtr<IPIIReason>& reason) {
  if (IsPageBadRating(state)) return MakeEntry(kPageBadList, info);
  if (IsPiiRating(state)) return MakeEntry(kPiiList, reason);
  return std::nullopt;
}

}  // namespace

bool CViewAnywayList::IsViewedAnyway(const StateRecord& rating) const noexcept {
  return Guarded(false, [&] {
    const auto entry = EntryFor(rating.state, rating.details.info, rating.details.piiReason);
    const CSettingsStore* store = entry ? m_settings.EnsureSettingsManager() : nullptr;
    std::wstring data;
    return store && SUCCEEDED(store->GetString(entry->listPath, entry->name, data));
  });
}

HRESULT CViewAnywayList::AddViewAnyway(const StateRecord& rating) const {
  const auto entry = EntryFor(rating.state, rating.details.info, m_rater.KeptPiiReason());
  if (!entry) return S_FALSE;
  const CSettingsStore* store = m_settings.EnsureSettingsManager();
  RETURN_HR_IF(E_FAIL, !store);
  RETURN_HR(store->WriteString(entry->listPath, entry->name, L""));
}

}  // namespace vo
