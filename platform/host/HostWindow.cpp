/*
 * Builds the parts of one browser window, registers them under its id and plays the user's actions
 * on them. Page actions go to the tab and toolbar actions to the toolbar, and each then runs the
 * host's queue, so that the consequences have happened on return.
 */
#include "platform/host/HostWindow.h"

#include <stdexcept>

#include "support/Encoding.h"

namespace vo::standin {

CHostWindow::CHostWindow(const std::shared_ptr<HostContext>& context, CServiceRegistry& registry,
                         WindowId id)
    : m_id{id},
      m_states{context->states},
      m_siteInformation{MakeObject<CSiteInformation>(context)},
      m_tab{MakeObject<CTab>(context, id, m_siteInformation)},
      m_browser{MakeObject<CBrowser>(context, m_tab)},
      m_toolbar{MakeObject<CToolbar>(context)} {
  registry.Add<IEventManagerThread>(m_siteInformation.Get(), id);
  registry.Add<IBrowserWindow>(m_browser.Get(), id);
  registry.Add<IToolbarDocument>(m_toolbar.Get(), id);
  registry.Add<IBrowserHostWindow>(m_toolbar.Get(), id);
  // The bound pointer is a ComPtr copy, so the tab's listener keeps the toolbar alive.
  m_tab->SetMessageListener(std::bind_front(&CToolbar::SendExtensionMessage, m_toolbar));
}

void CHostWindow::Visit(std::wstring_view url) {
  m_tab->GoTo(url);
  m_states->RunPending();
}

void CHostWindow::ClickInPage(std::wstring_view elementId) {
  const NodePtr element = Page().FindById(elementId);
  if (!element) throw std::invalid_argument{"the page has no element " + ToUtf8(elementId)};
  m_tab->Press(element);
  m_states->RunPending();
}

void CHostWindow::ClickInToolbar(std::wstring_view elementId) {
  m_toolbar->Raise(kToolbarClick, elementId);
  m_states->RunPending();
}

void CHostWindow::TypeInToolbar(std::wstring_view elementId, std::wstring_view text) {
  CDocument& document = m_toolbar->Document();
  for (const wchar_t character : text) {
    // The low byte is the virtual key and the shift state is dropped: on a Latin layout L'a' and
    // L'A' both give 0x41, while the text below receives the character itself.
    const uint32_t key = LOBYTE(VkKeyScanW(character));
    if (!m_toolbar->RaiseKey(elementId, {.key = key})) {
      // Reached when RaiseKey reports the key as not handled. The value is read anew for each
      // character, as a handler may have changed it.
      const std::wstring value = document.Attribute(elementId, L"value").value_or(L"");
      document.SetAttribute(*document.FindById(elementId), L"value", value + character);
    }
    m_toolbar->RaiseKey(elementId, {.key = key, .down = false});
    m_states->RunPending();
  }
}

void CHostWindow::PressInToolbar(std::wstring_view elementId, uint32_t virtualKey) {
  m_toolbar->RaiseKey(elementId, {.key = virtualKey});
  m_toolbar->RaiseKey(elementId, {.key = virtualKey, .down = false});
  m_states->RunPending();
}

}  // namespace vo::standin
