// Items of a data collection, with HRESULTs: E_POINTER without a collection, kErrorNotFound for an
// item that it lacks. A failed read leaves its out value alone.
#pragma once

#include <string>

#include "sdk/base/DataCollections.h"

namespace vo {

HRESULT QueryBoolProperty(IQkDataCollection2* collection, uint32_t index, bool& value) noexcept;
HRESULT QueryDwordProperty(IQkDataCollection2* collection, uint32_t index,
                           uint32_t& value) noexcept;
HRESULT GetGuidProperty(IQkDataCollection2* collection, uint32_t index, GUID& value) noexcept;
HRESULT GetQwordProperty(IQkDataCollection2* collection, uint32_t index, uint64_t& value) noexcept;
HRESULT GetTextProperty(IQkDataCollection2* collection, uint32_t index,
                        std::wstring& text) noexcept;

// E_OUTOFMEMORY when the collection refuses it.
HRESULT SetQwordProperty(IQkDataCollection2* collection, uint32_t index, uint64_t value) noexcept;

// An element that holds no text reads as empty.
HRESULT CopyElementText(IQkDataElement* element, std::wstring& text) noexcept;

}  // namespace vo
