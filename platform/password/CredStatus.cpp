// kxCred.dll. It shows no prompt: the user knows the password, unless a test fails
// "kxCred.PromptPassword" (with E_ABORT, to cancel). A prompt is recorded under "password-prompt"
// by its owner window, in decimal. The knob "kxCred.PasswordEnabled" sets a password.

#include <bit>

#include "platform/common/Component.h"
#include "sdk/PasswordLibrary.h"
#include "support/Format.h"

namespace vo::standin {
namespace {

class CCredStatus final : public CStandIn<IKxCredStatus> {
 public:
  HRESULT PromptPassword(HMODULE caller, HWND owner, PasswordPrompt prompt) noexcept override {
    if (!caller || prompt != PasswordPrompt::kSettings) return E_INVALIDARG;
    probe::Record("password-prompt", Format(L"{}", std::bit_cast<uint64_t>(owner)));
    STANDIN_CALL("kxCred.PromptPassword");
    return S_OK;
  }

  bool IsPasswordEnabled() noexcept override { return probe::Knob("kxCred.PasswordEnabled") != 0; }
};

}  // namespace

STANDIN_COMPONENT(Serve<CCredStatus>(CLSID_KxCredStatus))

}  // namespace vo::standin
