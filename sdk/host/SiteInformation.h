// What the product's engines know about the page in a window. Every BSTR handed out is the caller's
// to free, and may be null.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>

#include "sdk/Object.h"
#include "sdk/host/RatingLevels.h"

struct INotifyEnvelope;

inline constexpr GUID IID_IEventManagerThread = MakeId(0xA1000064);
inline constexpr GUID IID_ISiteRating = MakeId(0xA10000CF);
inline constexpr GUID IID_ISubRatingItem = MakeId(0xA10000D0);
inline constexpr GUID IID_ISiteRatingInfo = MakeId(0xA1000009);
inline constexpr GUID IID_ISiteRatingDetails = MakeId(0xA1000041);
inline constexpr GUID IID_IPIIReason = MakeId(0xA1000074);
inline constexpr GUID IID_IBGXState = MakeId(0xA1000010);

// The verdict on a page.
struct ISiteRating : IOrvBase {
  static constexpr GUID kId = IID_ISiteRating;

  // The categories, and the kinds of check, that led to the level.
  virtual HRESULT GetFlagsA(uint32_t* categories) noexcept = 0;
  virtual HRESULT GetFlagsB(uint32_t* kinds) noexcept = 0;
  virtual HRESULT GetLevel(uint32_t* level) noexcept = 0;

  // Null when there is none. After an engine error it answers IRatingPingEvent.
  virtual HRESULT GetDetailItem(IOrvBase** item) noexcept = 0;
};

// The result of one category, or of one check in it.
struct ISubRatingItem : IOrvBase {
  static constexpr GUID kId = IID_ISubRatingItem;

  virtual HRESULT GetLevel(uint32_t* level) noexcept = 0;

  // Null when there is none.
  virtual HRESULT GetDetailItem(IOrvBase** item) noexcept = 0;
};

// The detail item of the site-reputation check.
struct ISiteRatingInfo : IOrvBase {
  static constexpr GUID kId = IID_ISiteRatingInfo;

  // Possibly in its ASCII-encoded form.
  virtual HRESULT GetHostName(BSTR* hostName) noexcept = 0;
  virtual HRESULT GetThreatCounts(uint32_t* computer, uint32_t* identity,
                                  uint32_t* annoyance) noexcept = 0;

  // Names the verdict, so that the user's choice to view the page anyway can be remembered.
  virtual HRESULT GetIdentifier(BSTR* identifier) noexcept = 0;
};

// The detail item of the shopping check. The library only passes it on.
struct ISiteRatingDetails : IOrvBase {
  static constexpr GUID kId = IID_ISiteRatingDetails;
};

// The detail item of the check on forms that ask for personal information.
struct IPIIReason : IOrvBase {
  static constexpr GUID kId = IID_IPIIReason;

  // Bits of PIIReasonFlags.
  virtual HRESULT GetReasonCode(uint32_t* reason) noexcept = 0;
  virtual HRESULT GetIdentifier(BSTR* identifier) noexcept = 0;
  virtual HRESULT GetRefererUrl(BSTR* url) noexcept = 0;
  virtual HRESULT GetPolicyId(BSTR* policyId) noexcept = 0;
  virtual HRESULT GetFieldIds(BSTR* fieldIds) noexcept = 0;

  // Marks of the engine's own, which the library copies into its submission records.
  virtual HRESULT GetFlagA(bool* flag) noexcept = 0;
  virtual HRESULT GetFlagB(bool* flag) noexcept = 0;
};

// Per window: the site-information service. A lookup counts only when it answers exactly S_OK;
// S_FALSE says that there is no such thing.
struct IEventManagerThread : IOrvBase {
  static constexpr GUID kId = IID_IEventManagerThread;

  virtual HRESULT GetSiteRating(ISiteRating** rating) noexcept = 0;
  virtual HRESULT Post(INotifyEnvelope* envelope) noexcept = 0;
  virtual HRESULT GetSubRatingItem(uint32_t category, uint32_t kind,
                                   ISubRatingItem** item) noexcept = 0;
  virtual HRESULT GetCategoryRating(uint32_t category, ISubRatingItem** item) noexcept = 0;

  // The envelope that was last posted with this category and code.
  virtual HRESULT GetEnvelope(uint32_t category, uint32_t code,
                              INotifyEnvelope** envelope) noexcept = 0;
};

// The site-information service also answers this, for the shopping guarantee.
struct IBGXState : IOrvBase {
  static constexpr GUID kId = IID_IBGXState;

  // 1 for a shop that is eligible, 7 for one that has the full guarantee.
  virtual HRESULT GetRating(uint32_t* rating) noexcept = 0;
  virtual HRESULT SetAutoOffer(bool enabled) noexcept = 0;
};
