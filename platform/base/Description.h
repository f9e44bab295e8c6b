// The text form in which the stand-ins record a data object of the base library:
//   {0:7, 1:"text", 2:true, 3:42q, 4:{B1000016-7F3C-4E21-9B6D-000000000016}, 5:[07 00], 6:{0:1}}
// that is a DWORD, a string, a boolean, a 64-bit number, a GUID, raw bytes and a collection. A
// collection lists its values in the order in which they were set.
#pragma once

#include <string>

#include "sdk/Object.h"
#include "support/Bstr.h"
#include "support/ComPtr.h"

namespace vo::standin {

// Known to the stand-ins only.
struct IDescribed : IOrvBase {
  static constexpr GUID kId = MakeId(0xA10001BF);
  virtual void GetDescription(BSTR* text) noexcept = 0;
};

[[nodiscard]] inline std::wstring Describe(IOrvBase* object) {
  const ComPtr<IDescribed> described = Query<IDescribed>(object);
  if (!described) return object ? L"object" : L"none";
  Bstr text;
  described->GetDescription(text.Put());
  return text.Text();
}

}  // namespace vo::standin
