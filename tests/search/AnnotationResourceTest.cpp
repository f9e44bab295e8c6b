#include "search/webdata/WebDataProviderSrvcImpl.h"
#include "support/Bstr.h"
#include "tests/support/ProductTest.h"

namespace vo {
namespace {

constexpr wchar_t kOwnConfig[] =
    LR"({"pelago": {"search": {"annotation": {"own": {}},
        "urls": {"1": {"domain": "own", "list": ["^https://own\\.example/"]}}}}})";

// The configuration is raw data of the library's resources, in UTF-16; the language module is
// asked first.
class AnnotationResource : public ProductTest {
 protected:
  AnnotationResource()
      : ProductTest{ProgramFiles::kShared,
                    OwnResources{}.Data(1000, {reinterpret_cast<const char*>(kOwnConfig),
                                               sizeof kOwnConfig - sizeof(wchar_t)})} {}

  std::wstring LookUp(const wchar_t* url) const {
    ComPtr<IWebDataProviderSrvc> service;
    ComPtr<IAnnotationData> data;
    Bstr name;
    if (CWebDataProviderSrvcImpl::CreateInstance(service) != S_OK ||
        service->GetProviderForUrl(url, data.Put()) != S_OK || FAILED(data->GetName(name.Put()))) {
      return L"none";
    }
    return name.Text();
  }
};

TEST_F(AnnotationResource, IsTakenFromTheFirstModuleThatHasIt) {
  EXPECT_EQ(LookUp(L"https://own.example/page"), L"own");
  EXPECT_EQ(LookUp(L"https://support.talvor.example/"), L"none");
}

}  // namespace
}  // namespace vo
