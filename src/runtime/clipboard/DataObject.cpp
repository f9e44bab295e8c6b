#include "runtime/clipboard/DataObject.h"

#include <algorithm>

#include "runtime/Failure.h"
#include "runtime/clipboard/EnumFormatEtc.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace vo {
namespace {

constexpr LONG kAllOfTheData = -1;
constexpr FORMATETC kWideText{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, kAllOfTheData,
                              TYMED_HGLOBAL};
constexpr FORMATETC kNarrowText{CF_TEXT, nullptr, DVASPECT_CONTENT, kAllOfTheData, TYMED_HGLOBAL};
constexpr FORMATETC kOfferedFormats[] = {kWideText, kNarrowText};

bool IsSameFormat(const FORMATETC& a, const FORMATETC& b) noexcept {
  return a.cfFormat == b.cfFormat && a.dwAspect == b.dwAspect && a.lindex == b.lindex;
}

template <class Char>
CStorageMedium MediumWithTerminator(const Char* text, size_t length) noexcept {
  return CStorageMedium::FromBytes(std::as_bytes(std::span{text, length + 1}));
}

}  // namespace

HRESULT CDataObject::CreateWithText(const wchar_t* text, ComPtr<IDataObject>& out) noexcept {
  return Guarded(E_OUTOFMEMORY, [&]() -> HRESULT {
    const ComPtr<CDataObject> object = MakeObject<CDataObject>();
    RETURN_IF_FAILED(object->SetText(text));
    out = object;
    return S_OK;
  });
}

HRESULT CDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !medium);
  const Entry* entry = nullptr;
  RETURN_IF_FAILED(FindEntry(format, entry));

  // What is ours alone is lent: the receiver's ReleaseStgMedium then releases us, and not the data.
  STGMEDIUM source = entry->medium.Get();
  if (!IsShareable(source)) source.pUnkForRelease = Identity();
  *medium = CStorageMedium::Share(source).Detach();
  return S_OK;
}

HRESULT CDataObject::QueryGetData(FORMATETC* format) noexcept {
  const Entry* entry = nullptr;
  return FindEntry(format, entry);
}

HRESULT CDataObject::GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) noexcept {
  RETURN_HR_IF(E_INVALIDARG, !format || !canonical);
  *canonical = *format;
  canonical->ptd = nullptr;
  return DATA_S_SAMEFORMATETC;
}

HRESULT CDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) noexcept {
  RETURN_HR_IF(E_NOTIMPL, !release);
  RETURN_HR_IF(E_FAIL, !format || format->ptd);
  RETURN_HR_IF(E_INVALIDARG, !medium);

  // A medium that we lent out ourselves is duplicated: shared, it would make us hold ourselves.
  STGMEDIUM source = *medium;
  if (Query<IUnknown>(source.pUnkForRelease).Get() == Identity()) source.pUnkForRelease = nullptr;
  // Copied before the old medium goes, so that a copy that fails leaves the data as it was.
  CStorageMedium copy;
  RETURN_IF_FAILED(CStorageMedium::Copy(source, copy));

  return Guarded(E_FAIL, [&] {
    Store(*format, std::move(copy));
    // On success the caller's medium has become ours.
    const CStorageMedium handedOver{*medium};
    return S_OK;
  });
}

HRESULT CDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) noexcept {
  RETURN_HR_IF(E_POINTER, !out);
  *out = nullptr;
  RETURN_HR_IF(E_NOTIMPL, direction != DATADIR_GET);
  return CEnumFormatEtc::Create(kOfferedFormats, 0, out);
}

HRESULT CDataObject::SetText(const wchar_t* text) {
  RETURN_HR_IF(E_INVALIDARG, ViewOf(text).empty());
  const std::string utf8 = ToUtf8(text);
  CStorageMedium wide = MediumWithTerminator(text, wcslen(text));
  CStorageMedium narrow = MediumWithTerminator(utf8.c_str(), utf8.size());
  // Both forms or neither: a paste must not find a text other than the one it was given.
  RETURN_HR_IF(E_OUTOFMEMORY, !wide || !narrow);
  Store(kWideText, std::move(wide));
  Store(kNarrowText, std::move(narrow));
  return S_OK;
}

HRESULT CDataObject::FindEntry(const FORMATETC* format, const Entry*& entry) const noexcept {
  RETURN_HR_IF(E_INVALIDARG, !format);
  RETURN_HR_IF(DV_E_DVTARGETDEVICE, format->ptd);
  const auto found = std::ranges::find_if(m_entries, [&](const Entry& candidate) {
    return IsSameFormat(candidate.format, *format) &&
           (candidate.medium.Get().tymed & format->tymed) != 0;
  });
  if (found == m_entries.end()) return DV_E_FORMATETC;
  entry = &*found;
  return S_OK;
}

void CDataObject::Store(const FORMATETC& format, CStorageMedium medium) {
  const auto found = std::ranges::find_if(
      m_entries, [&](const Entry& entry) { return IsSameFormat(entry.format, format); });
  if (found == m_entries.end()) {
    m_entries.push_back({format, std::move(medium)});
  } else {
    found->medium = std::move(medium);
  }
}

}  // namespace vo
