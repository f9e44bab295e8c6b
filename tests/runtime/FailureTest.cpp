#include <ostream>

#include "runtime/Failure.h"
#include "runtime/FrameworkResults.h"
#include "tests/support/AllocationFault.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

using Failures = ProductTest;
using testing::AllOf;
using testing::EndsWith;

TEST_F(Failures, TheBarrierRecordsEachExceptionAndAnswersTheGivenCode) {
  EXPECT_EQ(Guarded(E_OUTOFMEMORY,
                    []() -> HRESULT {
                      const CAllocationFault fault;
                      return std::wstring(100, L'x').empty() ? S_FALSE : S_OK;
                    }),
            E_OUTOFMEMORY);
  EXPECT_EQ(Guarded(E_FAIL, []() -> HRESULT { throw CAtlException{E_INVALIDARG}; }), E_FAIL);
  EXPECT_FALSE(Guarded(false, []() -> bool { throw std::runtime_error{"why"}; }));
  Guarded([] { throw 1; });

  EXPECT_THAT(probe::Records("exception"),
              ElementsAre(L"std::bad_alloc (19): std::bad_alloc", L"CAtlException (21): 0x80070057",
                          L"std::exception (15): why", L"unknown (0): "));
}

TEST_F(Failures, AFailedStepTracesItsPlaceAndCodeAndKeepsTheLastError) {
  const auto steps = [](HRESULT result) -> HRESULT {
    RETURN_IF_FAILED(result);
    return S_OK;
  };
  SetLastError(ERROR_BUSY);
  EXPECT_EQ(steps(S_FALSE), S_OK);
  EXPECT_EQ(steps(E_ACCESSDENIED), E_ACCESSDENIED);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_BUSY});
  TraceInfo(L"{} {} {} {}", static_cast<const wchar_t*>(nullptr), std::wstring{}, L"text", 7);

  EXPECT_THAT(Traces(), ElementsAre(AllOf(HasSubstr(L"FailureTest.cpp("), EndsWith(L"0x80070005")),
                                    EndsWith(L"): NULL <NULL> text 7")));
}

// Without its entry, an exception through such a function corrupts the registers of its callers.
TEST_F(Failures, PrebuiltFunctionsOfTheStandardLibraryCanBeUnwound) {
  std::ostream& (*const prebuilt)(std::ostream&) = std::endl;
  DWORD64 imageBase = 0;
  EXPECT_NE(RtlLookupFunctionEntry(reinterpret_cast<DWORD64>(prebuilt), &imageBase, nullptr),
            nullptr);
}

TEST_F(Failures, ResultCodesConvertByTheirFirstMatch) {
  const std::pair<uint32_t, uint32_t> toHResult[] = {
      {0x00010000, 0},          {0x00010001, 1},          {0x80010203, 0x80070057},
      {0x80000100, 0x80070490}, {0x80000201, 0x80028CA0}, {0x80000203, 0x800401F0},
      {0x80000204, 0x80010110}, {0x80000207, 0x80004011}, {0x80000213, 0x80071A90},
      {0x80012345, 0x80004005}, {0x00000007, 0},
  };
  for (const auto& [code, result] : toHResult) {
    EXPECT_EQ(FrameworkResultToHResult(code), static_cast<HRESULT>(result)) << code;
  }
  const std::pair<uint32_t, uint32_t> toFramework[] = {
      {0x80004003, 0x80010203}, {0x80028CA0, 0x80000208}, {0x80070003, 0x80010300},
      {0x80070002, 0x8001FFFF}, {0x00000002, 0x00010000},
  };
  for (const auto& [result, code] : toFramework) {
    EXPECT_EQ(HResultToFrameworkResult(result), static_cast<HRESULT>(code)) << result;
  }
}

}  // namespace
}  // namespace vo
