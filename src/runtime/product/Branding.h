#pragma once

#include <string>

#include "runtime/product/Edition.h"
#include "support/Handles.h"

namespace vo {

// What the product configuration and the branding module say the product is.
struct Branding {
  ProductType type = ProductType::kUnknown;
  std::wstring name;
  Unique<HICON, DestroyIcon> icon;
};

// All of it, or E_FAIL. A broken product configuration is also reported to the user.
[[nodiscard]] HRESULT ReadBranding(Branding& branding);

}  // namespace vo
