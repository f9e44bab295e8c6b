// qkSigChk.dll. Our files carry no signatures: it trusts every file unless a test fails
// "qkSigChk.Verify", and records the names that it was asked about under "verified".

#include "platform/common/Component.h"
#include "sdk/SignatureCheck.h"
#include "support/Files.h"

namespace vo::standin {
namespace {

class CVerifier final : public CStandIn<IQkFileTrust, IQkSigChkVerifier> {
 public:
  FrameworkResult Start(VerifierMode) noexcept override { return kFrameworkOk; }

  VerifierMode EnterMode(VerifierMode mode) noexcept override {
    return probe::Call("qkSigChk.EnterMode") == S_OK ? mode : VerifierMode::kNone;
  }

  SignatureVerdict Verify(const wchar_t* path, SignatureCheck) noexcept override {
    probe::Record("verified", FileNameOf(path));
    return probe::Call("qkSigChk.Verify") == S_OK ? SignatureVerdict::kTrusted
                                                  : SignatureVerdict::kRefused;
  }

  SignatureVerdict VerifyFile(const wchar_t* path, SignatureCheck check,
                              uint32_t) noexcept override {
    return Verify(path, check);
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CVerifier>(CLSID_QkSigChkVerifier), Serve<CVerifier>(CLSID_QkFileTrust))

}  // namespace vo::standin
