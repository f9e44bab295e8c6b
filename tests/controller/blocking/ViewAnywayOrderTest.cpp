#include "controller/UIControllerInstance.h"
#include "platform/setup/UserSettings.h"
#include "support/Text.h"
#include "tests/support/HostTest.h"

namespace vo {
namespace {

constexpr wchar_t kSite[] = L"http://site.example/page";

class ViewAnywayOrder : public HostTest {
 protected:
  ~ViewAnywayOrder() override { Stop(); }

  void Start(const char* verdict) {
    Stop();
    UseBrowser(kBrowserTypeIE);
    standin::SeedUserSettings();
    Host().Web().SetVerdict(L"site.example", VerdictNamed(verdict));
    m_instance = MakeObject<CUIControllerInstance>();
    EXPECT_EQ(m_instance->Initialize(Window().Id(), UIHost()), S_OK);
    RunPending();
  }

  void Stop() {
    if (m_instance) std::exchange(m_instance, {})->Uninitialize();
  }

  // The navigation, the records and the pings by their number, in order; a key committed again
  // at once is told once.
  static std::vector<std::wstring> TakeEffects() {
    std::vector<std::wstring> effects;
    for (const auto& [topic, text] : probe::TakeSequence({"host.Navigate", "commit", "ping"})) {
      std::wstring effect;
      if (topic == "host.Navigate") effect = L"to " + text;
      if (topic == "ping") effect = L"ping " + text.substr(0, text.find(L' '));
      if (topic == "commit" && text.ends_with(L"ViewAnyway"))
        effect = text.substr(text.rfind('\\') + 1);
      if (topic == "commit" && text.ends_with(L"Submissions")) effect = L"submission";
      if (topic == "commit" && text.ends_with(L"\\Statistics")) effect = L"counter";
      if (!effect.empty() && (effects.empty() || effects.back() != effect))
        effects.push_back(effect);
    }
    return effects;
  }

  ComPtr<CUIControllerInstance> m_instance;
};

// The page is loaded again; a page-bad or PII verdict is remembered, and the click is counted.
TEST_F(ViewAnywayOrder, LoadsThePageThenRemembersThenCounts) {
  const struct {
    const char* verdict;
    std::vector<std::wstring> effects;
  } cases[] = {
      {"page-bad",
       {L"to http://site.example/page [replace]", L"PageBadViewAnyway", L"ping 11004",
        L"submission"}},
      {"pii-form",
       {L"to http://site.example/page [replace]", L"PIIViewAnyway", L"ping 11004", L"submission"}},
      {"known-bad", {L"to http://site.example/page [replace]", L"ping 11003", L"counter"}},
      {"suspicious", {L"to http://site.example/page [replace]", L"ping 11003", L"counter"}},
  };
  for (const auto& [verdict, effects] : cases) {
    SCOPED_TRACE(verdict);
    Start(verdict);
    Window().Visit(kSite);
    TakeEffects();
    Window().ClickInPage(L"ViewAnyway");
    RunPending();
    EXPECT_THAT(TakeEffects(), testing::ElementsAreArray(effects));
    EXPECT_EQ(Window().Url(), kSite);
  }
}

}  // namespace
}  // namespace vo
