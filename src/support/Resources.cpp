#include "support/Resources.h"

#include <algorithm>
#include <vector>

#include "support/ScopeExit.h"

namespace vo {
namespace {

constinit SRWLOCK g_lock{};
constinit std::vector<HMODULE> g_instances;
constinit HMODULE g_currentInstance = nullptr;

auto Lock() noexcept {
  AcquireSRWLockExclusive(&g_lock);
  return ScopeExit{[] { ReleaseSRWLockExclusive(&g_lock); }};
}

// The first answer of `find` that is not empty. The lock keeps the modules loaded meanwhile.
template <class Find>
auto FindFirst(Find find) -> decltype(find(HMODULE{})) {
  const auto lock = Lock();
  for (HMODULE module : g_instances) {
    if (auto found = find(module)) return found;
  }
  if (g_currentInstance) return find(g_currentInstance);
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> FindResourceBytes(HMODULE module, const wchar_t* name,
                                                  const wchar_t* type) noexcept {
  HRSRC resource = module ? FindResourceW(module, name, type) : nullptr;
  const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!bytes) return std::nullopt;
  return std::string_view{static_cast<const char*>(bytes), SizeofResource(module, resource)};
}

std::wstring_view FindString(HMODULE module, UINT id) noexcept {
  // Given no room to copy into, LoadStringW hands out a pointer to the string itself.
  const wchar_t* text = nullptr;
  const int length = module ? LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0) : 0;
  return length > 0 ? std::wstring_view{text, static_cast<size_t>(length)} : std::wstring_view{};
}

bool AtlAddResourceInstance(HMODULE module) noexcept {
  if (!module) return false;
  const auto lock = Lock();
  try {
    g_instances.push_back(module);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool AtlRemoveResourceInstance(HMODULE module) noexcept {
  const auto lock = Lock();
  const auto latest = std::find(g_instances.rbegin(), g_instances.rend(), module);
  if (latest == g_instances.rend()) return false;
  g_instances.erase(std::next(latest).base());
  return true;
}

void SetResourceInstance(HMODULE module) noexcept {
  const auto lock = Lock();
  g_currentInstance = module;
}

HMODULE GetResourceInstance() noexcept {
  const auto lock = Lock();
  return g_currentInstance;
}

std::optional<FoundResource> FindInResourceInstances(const wchar_t* name, const wchar_t* type,
                                                     LANGID language) noexcept {
  return FindFirst([&](HMODULE module) -> std::optional<FoundResource> {
    HRSRC resource = FindResourceExW(module, type, name, language);
    if (!resource) return std::nullopt;
    return FoundResource{module, resource};
  });
}

std::wstring LoadInstanceString(UINT id) {
  return FindFirst([&](HMODULE module) -> std::optional<std::wstring> {
           const std::wstring_view text = FindString(module, id);
           if (text.empty()) return std::nullopt;
           return std::wstring{text};
         })
      .value_or(L"");
}

}  // namespace vo
