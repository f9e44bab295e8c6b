#include "runtime/clipboard/Clipboard.h"
#include "runtime/clipboard/DataObject.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

template <class Char>
std::basic_string<Char> TextIn(HGLOBAL block) {
  const auto* text = static_cast<const Char*>(GlobalLock(block));
  const Unique<HGLOBAL, GlobalUnlock> locked{block};
  return text ? text : std::basic_string<Char>{};
}

template <class Char>
std::basic_string<Char> ClipboardText(UINT format) {
  EXPECT_TRUE(OpenClipboard(nullptr));
  const std::basic_string<Char> text = TextIn<Char>(GetClipboardData(format));
  CloseClipboard();
  return text;
}

bool IsInApartment() {
  APTTYPE type{};
  APTTYPEQUALIFIER qualifier{};
  return SUCCEEDED(CoGetApartmentType(&type, &qualifier));
}

using ClipboardOnDesktop = ProductTest;

TEST_F(ClipboardOnDesktop, TheTextOutlivesItsObjectInBothFormatsAndNoTextChangesNothing) {
  ASSERT_EQ(CopyTextToClipboard(L"Grüße \U0001F600"), S_OK);
  EXPECT_EQ(LiveObjectCount(), 0U);
  EXPECT_EQ(CopyTextToClipboard(L""), E_INVALIDARG);
  EXPECT_EQ(CopyTextToClipboard(nullptr), E_INVALIDARG);

  EXPECT_EQ(ClipboardText<wchar_t>(CF_UNICODETEXT), L"Grüße \U0001F600");
  EXPECT_EQ(ClipboardText<char>(CF_TEXT),
            "Gr\xC3\xBC\xC3\x9F"
            "e \xF0\x9F\x98\x80");
  EXPECT_FALSE(IsInApartment());
}

TEST_F(ClipboardOnDesktop, TheThreadsApartmentIsLeftAsItWas) {
  ASSERT_EQ(OleInitialize(nullptr), S_OK);
  EXPECT_EQ(CopyTextToClipboard(L"order 17"), S_OK);
  EXPECT_TRUE(IsInApartment());
  OleUninitialize();
  EXPECT_FALSE(IsInApartment());

  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  EXPECT_HRESULT_FAILED(CopyTextToClipboard(L"order 18"));
  EXPECT_TRUE(IsInApartment());
  CoUninitialize();
}

FORMATETC TextFormat(CLIPFORMAT format, DWORD mediums = TYMED_HGLOBAL) {
  return {format, nullptr, DVASPECT_CONTENT, -1, mediums};
}

class DataObject : public ProductTest {
 protected:
  DataObject() { EXPECT_EQ(CDataObject::CreateWithText(L"first", m_data), S_OK); }

  CStorageMedium Get(FORMATETC format) {
    STGMEDIUM medium{};
    EXPECT_EQ(m_data->GetData(&format, &medium), S_OK);
    return CStorageMedium{medium};
  }

  HRESULT Set(FORMATETC format, STGMEDIUM medium) {
    return m_data->SetData(&format, &medium, TRUE);
  }
  std::string NarrowText() { return TextIn<char>(Get(TextFormat(CF_TEXT)).Get().hGlobal); }

  ComPtr<IDataObject> m_data;
};

TEST_F(DataObject, ARequestMustMatchInFormatAspectIndexAndOneMedium) {
  DVTARGETDEVICE printer{};
  std::pair<FORMATETC, HRESULT> cases[] = {
      {TextFormat(CF_UNICODETEXT, TYMED_HGLOBAL | TYMED_ISTREAM), S_OK},
      {TextFormat(CF_UNICODETEXT, TYMED_ISTREAM), DV_E_FORMATETC},
      {TextFormat(CF_OEMTEXT), DV_E_FORMATETC},
      {{CF_TEXT, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL}, DV_E_FORMATETC},
      {{CF_TEXT, nullptr, DVASPECT_CONTENT, 0, TYMED_HGLOBAL}, DV_E_FORMATETC},
      {{CF_TEXT, &printer, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}, DV_E_DVTARGETDEVICE},
  };
  for (auto& [format, expected] : cases) {
    STGMEDIUM medium{};
    EXPECT_EQ(m_data->QueryGetData(&format), expected);
    EXPECT_EQ(m_data->GetData(&format, &medium), expected);
    ReleaseStgMedium(&medium);
  }
}

TEST_F(DataObject, AMediumThatWasHandedOutKeepsTheObjectAlive) {
  const CStorageMedium medium = Get(TextFormat(CF_UNICODETEXT));
  m_data.Reset();
  EXPECT_EQ(LiveObjectCount(), 1U);
  EXPECT_EQ(TextIn<wchar_t>(medium.Get().hGlobal), L"first");
}

TEST_F(DataObject, NewDataReplacesTheOldOnlyOnceItIsCopied) {
  EXPECT_EQ(Set(TextFormat(CF_TEXT), {.tymed = TYMED_GDI}), DV_E_TYMED);
  EXPECT_EQ(Set(TextFormat(CF_TEXT), {.tymed = TYMED_HGLOBAL}), E_OUTOFMEMORY);
  EXPECT_EQ(NarrowText(), "first");

  CStorageMedium second = CStorageMedium::FromBytes(std::as_bytes(std::span{"second"}));
  FORMATETC format = TextFormat(CF_TEXT);
  STGMEDIUM kept = second.Get();
  EXPECT_EQ(m_data->SetData(&format, &kept, FALSE), E_NOTIMPL);
  EXPECT_EQ(Set(format, second.Detach()), S_OK);
  EXPECT_EQ(NarrowText(), "second");
}

TEST_F(DataObject, ItsOwnMediumCanBeGivenBackUnderAnyFormat) {
  EXPECT_EQ(Set(TextFormat(CF_OEMTEXT), Get(TextFormat(CF_TEXT)).Detach()), S_OK);
  EXPECT_EQ(Set(TextFormat(CF_TEXT), Get(TextFormat(CF_TEXT)).Detach()), S_OK);
  EXPECT_EQ(NarrowText(), "first");
  EXPECT_EQ(TextIn<char>(Get(TextFormat(CF_OEMTEXT)).Get().hGlobal), "first");
}

TEST_F(DataObject, AStreamIsSharedAndLetGoInTheEnd) {
  ComPtr<IStream> stream;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()), S_OK);
  EXPECT_EQ(Set(TextFormat(CF_TEXT), {.tymed = TYMED_ISTREAM, .pstm = ComPtr{stream}.Detach()}),
            S_OK);
  EXPECT_EQ(Get(TextFormat(CF_TEXT, TYMED_ISTREAM)).Get().pstm, stream.Get());
  m_data.Reset();
  EXPECT_EQ(stream.Detach()->Release(), 0U);
}

TEST_F(DataObject, ItIsMadeWithBothFormatsOrNotAtAll) {
  for (uint32_t skip = 0;; ++skip) {
    ComPtr<IDataObject> data;
    const CAllocationFault fault{skip};
    const HRESULT result = CDataObject::CreateWithText(L"a text too long for a small string", data);
    if (!fault.HasStruck()) break;
    EXPECT_EQ(result, E_OUTOFMEMORY) << skip;
    EXPECT_FALSE(data);
  }
}

TEST_F(DataObject, TheEnumeratorWalksTheTwoFormats) {
  ComPtr<IEnumFORMATETC> formats;
  EXPECT_EQ(m_data->EnumFormatEtc(DATADIR_SET, formats.Put()), E_NOTIMPL);
  ASSERT_EQ(m_data->EnumFormatEtc(DATADIR_GET, formats.Put()), S_OK);

  FORMATETC found[3] = {};
  ULONG fetched = 0;
  EXPECT_EQ(formats->Next(0, found, &fetched), E_INVALIDARG);
  EXPECT_EQ(formats->Next(3, found, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2U);
  EXPECT_EQ(found[0].cfFormat, CF_UNICODETEXT);
  EXPECT_EQ(found[1].cfFormat, CF_TEXT);

  formats->Reset();
  EXPECT_EQ(formats->Skip(1), S_OK);
  ComPtr<IEnumFORMATETC> clone;
  ASSERT_EQ(formats->Clone(clone.Put()), S_OK);
  EXPECT_EQ(formats->Skip(1), S_OK);
  EXPECT_EQ(formats->Skip(ULONG_MAX), S_FALSE);
  EXPECT_EQ(formats->Next(1, found, nullptr), S_FALSE);
  EXPECT_EQ(clone->Next(1, found, nullptr), S_OK);
  EXPECT_EQ(found[0].cfFormat, CF_TEXT);
}

}  // namespace
}  // namespace vo
