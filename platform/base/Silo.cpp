#include "platform/base/Silo.h"

#include <mutex>

#include "platform/common/Installation.h"
#include "platform/common/StandIn.h"
#include "sdk/base/Environment.h"
#include "support/Files.h"
#include "support/RegistryKey.h"

namespace vo::standin {
namespace {

struct Isolation {
  std::mutex mutex;
  std::wstring silo;
  std::wstring hive;
  REGSAM view = 0;
};

template <class Field, class Value>
void Set(Field Isolation::* field, Value value) {
  auto& isolation = Immortal<Isolation>();
  const std::scoped_lock lock{isolation.mutex};
  isolation.*field = value;
}

}  // namespace

Silo CurrentSilo() {
  auto& isolation = Immortal<Isolation>();
  const std::scoped_lock lock{isolation.mutex};
  return {JoinPath(isolation.hive, isolation.silo), isolation.view};
}

std::optional<std::wstring> ReadInstallationValue(const wchar_t* name) {
  const Silo silo = CurrentSilo();
  CRegistryKey key;
  std::wstring value;
  if (key.Open(HKEY_LOCAL_MACHINE, JoinPath(silo.key, kBaseLibraryKey).c_str(),
               KEY_READ | silo.view) != ERROR_SUCCESS ||
      key.QueryString(name, value) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

bool GiveText(const std::optional<std::wstring>& text, wchar_t* buffer, uint32_t* size) {
  const uint32_t room = *size;
  *size = text ? static_cast<uint32_t>(text->size() + 1) : 0;
  if (!text || *size > room) return false;
  buffer[text->copy(buffer, text->size())] = L'\0';
  return true;
}

}  // namespace vo::standin

namespace qk {

using namespace vo::standin;

void SetIsolationSilo(const wchar_t* silo) noexcept { Set(&Isolation::silo, silo); }

void SetIsolationRegistryHive(const wchar_t* hive) noexcept { Set(&Isolation::hive, hive); }

void SetIsolationRegistryView(REGSAM view) noexcept { Set(&Isolation::view, view); }

}  // namespace qk
