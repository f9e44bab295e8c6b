/*
 * Wraps a verdict in the reference-counted objects that the site-information service hands out.
 * MakeSiteRating, MakeCheckResult and MakeCategoryResult build a CResult, which holds a level and,
 * for some results, a function that makes the detail object on request. A CDetail then answers
 * from the same verdict. Both keep a RatedPage of their own, so their answers do not change when
 * the service moves on to another page.
 */
#include "platform/host/window/Ratings.h"

#include "platform/common/StandIn.h"
#include "platform/host/Answers.h"
#include "platform/host/web/Web.h"
#include "sdk/Notifications.h"

namespace vo::standin {
namespace {

constexpr const char* kRead = "host.ReadRating";

// The detail items differ in little but their interface, so this has the operations of all.
template <class Interface>
class CDetail final : public CStandIn<Interface> {
 public:
  // m_verdict refers into the object that m_page keeps alive, so m_page must stay declared before
  // it, and the page must come with a verdict.
  explicit CDetail(RatedPage page) noexcept : m_page{std::move(page)}, m_verdict{*m_page.verdict} {}

  HRESULT GetHostName(BSTR* name) noexcept {
    return AnswerText(kRead, OrHost(m_verdict.hostName), name);
  }
  HRESULT GetIdentifier(BSTR* id) noexcept {
    return AnswerText(kRead, OrHost(m_verdict.identifier), id);
  }

  HRESULT GetThreatCounts(uint32_t* computer, uint32_t* identity, uint32_t* annoyance) noexcept {
    STANDIN_CALL(kRead);
    // tuple_cat with one argument turns the tuple-like threats into a std::tuple, which the tie
    // can be assigned from. There must be exactly three elements, in the order of the parameters.
    std::tie(*computer, *identity, *annoyance) = std::tuple_cat(m_verdict.threats);
    return S_OK;
  }

  HRESULT GetReasonCode(uint32_t* reason) noexcept {
    return Answer(kRead, m_verdict.piiReason, reason);
  }
  HRESULT GetRefererUrl(BSTR* url) noexcept { return AnswerText(kRead, m_verdict.piiReferer, url); }
  HRESULT GetPolicyId(BSTR* id) noexcept { return AnswerText(kRead, m_verdict.piiPolicy, id); }
  HRESULT GetFieldIds(BSTR* ids) noexcept { return AnswerText(kRead, m_verdict.piiFields, ids); }
  HRESULT GetFlagA(bool* flag) noexcept { return Answer(kRead, m_verdict.piiFlagA, flag); }
  HRESULT GetFlagB(bool* flag) noexcept { return Answer(kRead, m_verdict.piiFlagB, flag); }

  HRESULT GetType(uint32_t* type) noexcept {
    constexpr bool isError = std::is_same_v<Interface, IRatingPingEvent>;
    return Answer(kRead, isError ? kNotifyTypeRatingPing : kNotifyTypeNotifier, type);
  }
  bool IsEqual(INotifyEvent* other) noexcept { return static_cast<IOrvBase*>(other) == this; }
  HRESULT GetText(BSTR* text) noexcept { return AnswerText(kRead, m_page.Url(), text); }
  HRESULT GetValue(uint32_t* value) noexcept { return Answer(kRead, m_verdict.attacks, value); }
  HRESULT GetEventId(uint32_t* id) noexcept { return Answer(kRead, m_verdict.errorEventId, id); }
  HRESULT GetVersion(BSTR* version) noexcept { return AnswerText(kRead, L"1.0", version); }
  HRESULT GetComponentId(BSTR* id) noexcept { return AnswerText(kRead, kRatingEngineId, id); }

 private:
  // A verdict that leaves the name or the identifier empty gets the host of the rated address in
  // its place.
  [[nodiscard]] std::wstring_view OrHost(std::wstring_view text) const noexcept {
    return text.empty() ? HostOf(m_page.Url()) : text;
  }

  const RatedPage m_page;
  const Verdict& m_verdict;
};

using DetailMaker = ComPtr<IOrvBase> (*)(const RatedPage&);

template <class Interface>
ComPtr<IOrvBase> MakeDetail(const RatedPage& page) {
  return MakeObject<CDetail<Interface>>(page);
}

// An errorEventId of 0 stands for no error, and GetDetailItem then gives a null item.
ComPtr<IOrvBase> MakeErrorEvent(const RatedPage& page) {
  return page.verdict->errorEventId ? MakeDetail<IRatingPingEvent>(page) : nullptr;
}

// The verdict, or a part of it.
template <class Interface>
class CResult final : public CStandIn<Interface> {
 public:
  CResult(RatedPage page, uint32_t level, DetailMaker makeDetail) noexcept
      : m_page{std::move(page)}, m_level{level}, m_makeDetail{makeDetail} {}

  HRESULT GetFlagsA(uint32_t* flags) noexcept {
    return Answer(kRead, m_page.verdict->flagsA, flags);
  }
  HRESULT GetFlagsB(uint32_t* flags) noexcept {
    return Answer(kRead, m_page.verdict->flagsB, flags);
  }
  HRESULT GetLevel(uint32_t* level) noexcept { return Answer(kRead, m_level, level); }

  HRESULT GetDetailItem(IOrvBase** item) noexcept {
    STANDIN_CALL("host.GetDetailItem");
    // A new object is made at each call, and Detach passes its reference to the caller. Without a
    // maker, as in a category's result, the item is null.
    return Attempt([&] { *item = m_makeDetail ? m_makeDetail(m_page).Detach() : nullptr; });
  }

 private:
  const RatedPage m_page;
  const uint32_t m_level;
  const DetailMaker m_makeDetail;
};

// Ties a category and kind to the Verdict member with the level and to the interface of the
// detail. A further check needs a row in kChecks, not a branch in MakeCheckResult.
struct Check {
  uint32_t category;
  uint32_t kind;
  uint32_t Verdict::* level;
  DetailMaker makeDetail;
};

constexpr Check kChecks[] = {
    {kCategorySecurity, kCheckFraud, &Verdict::fraudLevel, MakeDetail<IOrvBase>},
    {kCategorySecurity, kCheckSiteReputation, &Verdict::siteLevel, MakeDetail<ISiteRatingInfo>},
    {kCategorySecurity, kCheckBrowserAttack, &Verdict::attackLevel, MakeDetail<INotifyEventItem>},
    {kCategorySecurity, kCheckPiiForm, &Verdict::piiLevel, MakeDetail<IPIIReason>},
    {kCategoryShopping, kCheckShop, &Verdict::shopLevel, MakeDetail<ISiteRatingDetails>},
};

}  // namespace

// Reads the verdict at once, so the caller must have made sure that there is one, as GetSiteRating
// does.
ComPtr<ISiteRating> MakeSiteRating(const RatedPage& page) {
  return MakeObject<CResult<ISiteRating>>(page, page.verdict->level, MakeErrorEvent);
}

ComPtr<ISubRatingItem> MakeCheckResult(const RatedPage& page, uint32_t category, uint32_t kind) {
  for (const Check& check : kChecks) {
    if (!page.verdict || check.category != category || check.kind != kind) continue;
    // The row holds a pointer to member: for kCategorySecurity with kCheckFraud this reads
    // fraudLevel. At kLevelNotChecked the loop runs on and ends in null.
    const uint32_t level = *page.verdict.*check.level;
    if (level != kLevelNotChecked)
      return MakeObject<CResult<ISubRatingItem>>(page, level, check.makeDetail);
  }
  return nullptr;
}

ComPtr<ISubRatingItem> MakeCategoryResult(const RatedPage& page, uint32_t category) {
  // The category serves as a bit mask: with flagsA at 5, category 4 gives a result and category 2
  // gives null. The level is that of the whole verdict.
  if (!page.verdict || !(page.verdict->flagsA & category)) return nullptr;
  return MakeObject<CResult<ISubRatingItem>>(page, page.verdict->level, nullptr);
}

}  // namespace vo::standin
