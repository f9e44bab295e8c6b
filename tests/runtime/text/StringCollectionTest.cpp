#include "runtime/text/StringCollection.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using namespace std::string_literals;

class StringCollection : public ProductTest {
 protected:
  std::vector<std::wstring> Content() const {
    uint32_t count = 99;
    EXPECT_EQ(m_strings->GetCount(&count), S_OK);
    std::vector<std::wstring> content;
    for (uint32_t i = 0; i < count; ++i) {
      Bstr text;
      EXPECT_EQ(m_strings->GetAt(i, text.Put()), S_OK);
      content.push_back(text ? text.Text() : L"(null)");
    }
    BSTR untouched = nullptr;
    EXPECT_EQ(m_strings->GetAt(count, &untouched), E_INVALIDARG);
    return content;
  }

  const ComPtr<CStringCollection> m_strings = MakeObject<CStringCollection>();
};

TEST_F(StringCollection, StringsAreCopiedByteForByteAndNullStaysNull) {
  EXPECT_THAT(Content(), IsEmpty());
  {
    Bstr strings[] = {Bstr{L"a\0b"s}, Bstr{}, Bstr{L""}, Bstr{}};
    *strings[3].Put() = SysAllocStringByteLen("x\0y", 3);
    ASSERT_EQ(m_strings->Assign(strings), S_OK);
  }
  EXPECT_THAT(Content(), ElementsAre(L"a\0b"s, L"(null)", L"", L"x"));
  Bstr odd;
  ASSERT_EQ(m_strings->GetAt(3, odd.Put()), S_OK);
  EXPECT_EQ(SysStringByteLen(odd.Get()), 3U);
}

TEST_F(StringCollection, AnAssignmentReplacesEverythingOrNothing) {
  const std::wstring three[] = {L"one", L"two", L"three"};
  const std::wstring one[] = {L"other"};
  ASSERT_EQ(m_strings->Assign(three), S_OK);
  {
    const CAllocationFault fault;
    EXPECT_EQ(m_strings->Assign(one), E_FAIL);
  }
  EXPECT_THAT(Content(), ElementsAre(L"one", L"two", L"three"));
  EXPECT_EQ(m_strings->Assign(one), S_OK);
  EXPECT_THAT(Content(), ElementsAre(L"other"));
}

}  // namespace
}  // namespace vo
