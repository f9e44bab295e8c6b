// The maker's feature kit: objects that describe and switch the features of the product.
#pragma once

#include "sdk/Object.h"

// The class id is also the id of its interface.
inline constexpr GUID CLSID_HVQFeatureManager = MakeId(0xC100007F);
inline constexpr GUID IID_IHVQFeature = MakeId(0xA10000A5);
inline constexpr GUID IID_IHVQFeatureData = MakeId(0xA1000089);

// The items of every feature's info collection.
inline constexpr uint32_t kFeatureInfoGuid = 0;
inline constexpr uint32_t kFeatureInfoName = 1;
inline constexpr uint32_t kFeatureInfoRevision = 5;  // grows with each change of the feature

// The features that we ask about. Attributes are booleans.
inline constexpr GUID FEATID_WebProtection = MakeId(0xF1000029);
inline constexpr uint32_t kAttributeReportSite = 4;
inline constexpr uint32_t kAttributePageBadBlocking = 6;

inline constexpr GUID FEATID_RatingTelemetry = MakeId(0xF1000092);
inline constexpr uint32_t kAttributePingCarriesAddress = 10;

inline constexpr GUID FEATID_Account = MakeId(0xF100000F);
inline constexpr uint32_t kAccountEmail = 0;     // text
inline constexpr uint32_t kAccountSignedIn = 1;  // boolean
inline constexpr uint32_t kAccountId = 2;        // text

inline constexpr GUID FEATID_ProductInfo = MakeId(0xF100002F);
inline constexpr uint32_t kProductAttribute3 = 3;    // boolean
inline constexpr uint32_t kProductAttribute5 = 5;    // boolean
inline constexpr uint32_t kProductChannelFlags = 6;  // DWORD
inline constexpr uint32_t kProductAttribute7 = 7;    // boolean, set in a partner's edition
inline constexpr uint32_t kProductVendorId = 68;     // text

struct IQkDataCollection2;

struct IHVQFeature : IOrvBase {
  static constexpr GUID kId = IID_IHVQFeature;
  virtual HRESULT GetInfo(IQkDataCollection2** info) noexcept = 0;
  virtual HRESULT GetData(IQkDataCollection2** data) noexcept = 0;
  virtual HRESULT GetAttributes(IQkDataCollection2** attributes) noexcept = 0;
};

struct IHVQFeatureData : IOrvBase {
  static constexpr GUID kId = IID_IHVQFeatureData;
  // Item 0 is the feature's info collection as it is now.
  virtual HRESULT GetInfoList(IQkDataCollection2** list) noexcept = 0;
};

struct IHVQFeatureManager : IOrvBase {
  static constexpr GUID kId = CLSID_HVQFeatureManager;
  virtual HRESULT OpenFeature(const GUID& featureId, IHVQFeature** feature) noexcept = 0;
};
