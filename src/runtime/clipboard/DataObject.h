#pragma once

#include <vector>

#include "runtime/Object.h"
#include "runtime/clipboard/StorageMedium.h"

namespace vo {

// A text on its way to the clipboard: CF_UNICODETEXT, and CF_TEXT with its UTF-8 bytes. It belongs
// to one thread.
class CDataObject final : public CObject<IDataObject> {
 public:
  [[nodiscard]] static HRESULT CreateWithText(const wchar_t* text,
                                              ComPtr<IDataObject>& out) noexcept;

  HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) noexcept override;
  HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) noexcept override { return DV_E_FORMATETC; }
  HRESULT QueryGetData(FORMATETC* format) noexcept override;
  HRESULT GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) noexcept override;
  HRESULT SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) noexcept override;
  HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) noexcept override;

  HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) noexcept override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT DUnadvise(DWORD) noexcept override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT EnumDAdvise(IEnumSTATDATA**) noexcept override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  struct Entry {
    FORMATETC format;
    CStorageMedium medium;
  };

  HRESULT SetText(const wchar_t* text);
  HRESULT FindEntry(const FORMATETC* format, const Entry*& entry) const noexcept;
  void Store(const FORMATETC& format, CStorageMedium medium);

  std::vector<Entry> m_entries;
};

}  // namespace vo
