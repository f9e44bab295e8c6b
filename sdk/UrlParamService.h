// The service of the maker's client framework that adds its own parameters to a web address.
#pragma once

#include <cstdint>

#include "sdk/Object.h"
#include "sdk/base/DataCollections.h"

inline constexpr GUID CLSID_UrlParamService = MakeId(0xC1000082);

inline constexpr uint32_t kAllUrlParams = 7;

// Its class id is also its interface id.
struct IUrlParamService : IOrvBase {
  static constexpr GUID kId = CLSID_UrlParamService;

  // It may succeed without a result, or with an empty one: the address then needs no change.
  virtual FrameworkResult AddParameters(const wchar_t* url, uint32_t flags,
                                        IQkDataElement** result) noexcept = 0;
};
