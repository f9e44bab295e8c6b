// qkSigChk.dll. Our files carry no signatures: it trusts every file unless a test fails
// "qkSigChk.Verify", which refuses them, or sets the knob "qkSigChk.Verdict" to the number that it
// is to answer for each. It records the names that it was asked about under "verified".

#include "platform/common/Component.h"
#include "sdk/SignatureCheck.h"
#include "support/Files.h"

namespace vo::standin {
namespace {

constexpr char kVerdictKnob[] = "qkSigChk.Verdict";
constexpr int64_t kNoVerdict = -1;

class CVerifier final : public CStandIn<IQkFileTrust, IQkSigChkVerifier> {
 public:
  FrameworkResult Start(VerifierMode) noexcept override { return kFrameworkOk; }

  VerifierMode EnterMode(VerifierMode mode) noexcept override {
    return probe::Call("qkSigChk.EnterMode") == S_OK ? mode : VerifierMode::kNone;
  }

  SignatureVerdict Verify(const wchar_t* path, SignatureCheck) noexcept override {
    probe::Record("verified", FileNameOf(path));
    if (probe::Call("qkSigChk.Verify") != S_OK) return SignatureVerdict::kRefused;
    const int64_t verdict = probe::Knob(kVerdictKnob, kNoVerdict);
    return verdict == kNoVerdict ? SignatureVerdict::kTrusted
                                 : static_cast<SignatureVerdict>(static_cast<uint32_t>(verdict));
  }

  SignatureVerdict VerifyFile(const wchar_t* path, SignatureCheck check,
                              uint32_t) noexcept override {
    return Verify(path, check);
  }
};

}  // namespace

STANDIN_COMPONENT(Serve<CVerifier>(CLSID_QkSigChkVerifier), Serve<CVerifier>(CLSID_QkFileTrust))

}  // namespace vo::standin
