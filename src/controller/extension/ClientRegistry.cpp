/*
 * Hands out client ids and keeps under each the client's module, callback, kinds and items.
 * Replacement block pages are held apart, by rating, so the latest call for a page wins whichever
 * client made it. A client has to be registered before it can set an item or a page. When it
 * leaves, its items go with it, and so do the pages that came from its module.
 */
#include "controller/extension/ClientRegistry.h"

#include <utility>

#include "runtime/Failure.h"

namespace vo {
namespace {

constexpr uint32_t kKindsThatNeedModule = kUIExtClientToolbarEvents | kUIExtClientKind4;

bool IsReplaceable(RatingState page) noexcept {
  return page == kRatingSuspicious || page == kRatingKnownBad;
}

// Empty for a client without a module, for whom the system would name the browser's own program,
// and for a name that would have been cut short. The system's reason is traced.
std::wstring FileNameOf(HMODULE module) {
  if (!module) return {};
  wchar_t name[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, name, MAX_PATH);
  // A name that does not fit returns the full buffer size, 260, and not 0, so the longest name
  // accepted has 259 characters.
  if (length == 0 || length >= MAX_PATH) {
    TRACE_IF_FAILED(LastErrorAsHResult());
    return {};
  }
  return {name, length};
}

}  // namespace

HRESULT CClientRegistry::RegisterClient(HMODULE module, IUIExtensionClient* callback,
                                        uint32_t kinds, UIExtClientId& clientId) {
  RETURN_HR_IF(E_INVALIDARG, !module && (kinds & kKindsThatNeedModule) != 0);
  RETURN_HR_IF(E_INVALIDARG, !callback && kinds != 0);
  // Both tests above need a kind to be set, so a call without kinds gets E_FAIL whatever its other
  // arguments are.
  RETURN_HR_IF(E_FAIL, kinds == 0);

  Client client{CScopedResourceInstance{module}, callback, kinds, {}};
  RETURN_HR_IF(E_FAIL, module && !client.module);
  // The counter moves on after the client is stored, so a failed registration uses up no id. The
  // first id is 1, and the id of a client that has left is not given out again.
  RETURN_HR_IF(E_FAIL, !m_clients.emplace(m_lastClientId + 1, std::move(client)).second);
  clientId = ++m_lastClientId;
  return S_OK;
}

HRESULT CClientRegistry::UnregisterClient(UIExtClientId clientId) noexcept {
  // With 3 as the last id, 4 was never given out and is an error, while removing 2 twice succeeds
  // both times.
  RETURN_HR_IF(E_INVALIDARG, m_lastClientId == 0 || clientId > m_lastClientId);

  // Taken out before it is released, because the client's destructor may call the service.
  const auto leaving = m_clients.extract(clientId);
  if (!leaving) return S_OK;
  // A stored page keeps a bare module handle that holds nothing, so it must not outlast the client
  // it came from.
  std::erase_if(m_blockPages, [&](const auto& page) {
    return page.second.module == leaving.mapped().module.Get();
  });
  return S_OK;
}

HRESULT CClientRegistry::SetItem(UIExtClientId clientId, uint32_t itemId, const wchar_t* text,
                                 uint8_t flag, uint32_t value) {
  RETURN_HR_IF(E_INVALIDARG, !IsRegistered(clientId));
  auto& items = m_clients.at(clientId).items;
  // A null text means keep the old one and change the flag and value, which needs an item that
  // exists already.
  RETURN_HR_IF(E_INVALIDARG, !text && !items.contains(itemId));
  items.insert_or_assign(itemId, Item{text ? text : items.at(itemId).text, flag, value});
  return S_OK;
}

HRESULT CClientRegistry::RemoveItem(UIExtClientId clientId, uint32_t itemId) noexcept {
  const auto client = m_clients.find(clientId);
  return client != m_clients.end() && client->second.items.erase(itemId) != 0 ? S_OK : S_FALSE;
}

HRESULT CClientRegistry::SetBlockPageModule(UIExtClientId clientId, RatingState page,
                                            const wchar_t* path) {
  RETURN_HR_IF(E_INVALIDARG, !IsReplaceable(page) || !IsRegistered(clientId));
  HMODULE module = m_clients.at(clientId).module.Get();
  BlockPageModule replacement{module, path ? path : FileNameOf(module)};
  // Tests just the name found for the module. An empty path given by the caller is stored, and
  // GetBlockPageModule then answers S_FALSE as if no page were set.
  RETURN_HR_IF(E_FAIL, !path && replacement.path.empty());
  m_blockPages.insert_or_assign(page, std::move(replacement));
  return S_OK;
}

HRESULT CClientRegistry::GetBlockPageModule(RatingState page, BlockPageModule& out) const {
  RETURN_HR_IF(E_INVALIDARG, !IsReplaceable(page));
  out = {};
  const auto found = m_blockPages.find(page);
  if (found == m_blockPages.end() || found->second.path.empty()) return S_FALSE;
  out = found->second;
  return S_OK;
}

// The map is ordered by id and ids grow with each registration, which gives the promised order.
CClientRegistry::Callbacks CClientRegistry::CallbacksOfKind(UIExtClientKind kind) const {
  Callbacks callbacks;
  for (const auto& [id, client] : m_clients) {
    if ((client.kinds & kind) != 0) callbacks.push_back(client.callback);
  }
  return callbacks;
}

}  // namespace vo
