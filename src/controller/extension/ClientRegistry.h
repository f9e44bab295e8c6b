#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/UIExtension.h"
#include "support/ComPtr.h"
#include "support/Resources.h"

namespace vo {

// Where a block page is to be taken from.
struct BlockPageModule {
  HMODULE module = nullptr;
  std::wstring path;
};

// The clients of a UI extension service and all that they have left with it. The operations answer
// as those of IUIExtensionSrvc do. The owner does the locking.
class CClientRegistry {
 public:
  using Callbacks = std::vector<ComPtr<IUIExtensionClient>>;

  HRESULT RegisterClient(HMODULE module, IUIExtensionClient* callback, uint32_t kinds,
                         UIExtClientId& clientId);
  HRESULT UnregisterClient(UIExtClientId clientId) noexcept;
  [[nodiscard]] bool IsRegistered(UIExtClientId clientId) const noexcept {
    return m_clients.contains(clientId);
  }

  HRESULT SetItem(UIExtClientId clientId, uint32_t itemId, const wchar_t* text, uint8_t flag,
                  uint32_t value);
  HRESULT RemoveItem(UIExtClientId clientId, uint32_t itemId) noexcept;
  void SetClientValue(UIExtClientId clientId, uint32_t value) { m_clientValues[clientId] = value; }

  HRESULT SetBlockPageModule(UIExtClientId clientId, RatingState page, const wchar_t* path);
  HRESULT GetBlockPageModule(RatingState page, BlockPageModule& out) const;

  // In the order of their registration. A copy, so that a client may leave while it is called.
  [[nodiscard]] Callbacks CallbacksOfKind(UIExtClientKind kind) const;

 private:
  struct Item {
    std::wstring text;
    uint8_t flag = 0;
    uint32_t value = 0;
  };

  struct Client {
    CScopedResourceInstance module;
    ComPtr<IUIExtensionClient> callback;
    uint32_t kinds = 0;
    std::map<uint32_t, Item> items;
  };

  std::map<UIExtClientId, Client> m_clients;
  UIExtClientId m_lastClientId = 0;
  std::map<UIExtClientId, uint32_t> m_clientValues;
  std::map<RatingState, BlockPageModule> m_blockPages;
};

}  // namespace vo
