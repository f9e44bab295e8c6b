#include "controller/extension/SharedResources.h"

#include <utility>

#include "runtime/resources/ResourceModule.h"

namespace vo {
namespace {

HMODULE HandleOf(const CSharedResourceScope::Module& module) noexcept {
  return module ? module->Get() : nullptr;
}

}  // namespace

CSharedResourceScope::CSharedResourceScope(Module strings, Module images) noexcept
    : m_strings{std::move(strings)},
      m_images{std::move(images)},
      m_stringsSearched{HandleOf(m_strings)},
      m_imagesSearched{HandleOf(m_images)} {}

HMODULE CSharedResources::GetResourceModule(bool standard) { return HandleOf(Load(standard)); }

CSharedResourceScope CSharedResources::Use() { return {Load(true), Load(false)}; }

void CSharedResources::Unload() noexcept {
  const qk::CScopedLock lock{m_lock};
  m_strings.reset();
  m_images.reset();
}

CSharedResources::Module CSharedResources::Load(bool standard) {
  // Held while the module loads, so that two threads never load it twice. The loader calls
  // nothing of ours.
  const qk::CScopedLock lock{m_lock};
  Module& held = standard ? m_strings : m_images;
  if (!held) {
    COrvResourceModule loaded =
        standard ? LoadResourceModule(kStandardStringsModule) : LoadImagesResourceModule();
    if (loaded.module) held = std::make_shared<UniqueModule>(std::move(loaded.module));
  }
  return held;
}

}  // namespace vo
