#include "htmlui/document/OrvHTMLLoader.h"

#include "runtime/Failure.h"
#include "runtime/loading/Components.h"
#include "sdk/base/Locks.h"

namespace vo {
namespace {

constexpr ComponentFile kEngineFile{ComponentFolder::kInstall64, L"ORVHTML.DLL"};

constexpr GUID kEngineModuleId = MakeId(0xB1000011);
constexpr wchar_t kEngineErrorId[] = L"5150";
enum class EngineError : uint32_t { kNotLoaded = 1, kNotCreated = 2 };

constinit qk::CCriticalSection g_sharedOrvHTMLLoaderLock;
constinit std::weak_ptr<COrvHTMLLoader> g_sharedOrvHTMLLoader;

template <class Interface>
FrameworkResult CreateEngineObject(const GUID& classId, ComPtr<Interface>& out) noexcept {
  std::wstring path;
  const FrameworkResult located = GetComponentPath(kEngineFile, path);
  RETURN_HR_IF(located == kFrameworkOutOfMemory ? located : kFrameworkLoadFailed, FAILED(located));
  return CreateObjectFromPath(path.c_str(), classId, Interface::kId, GetModuleLoader(),
                              out.PutVoid());
}

void ReportEngineError(EngineError error) noexcept {
  ReportFailure(HRESULT_FROM_WIN32(ERROR_FUNCTION_NOT_CALLED),
                {.moduleId = &kEngineModuleId,
                 .errorId = kEngineErrorId,
                 .kind = static_cast<uint32_t>(error)});
}

}  // namespace

FrameworkResult CreateOrvHTMLView(ComPtr<IOrvHTMLView>& view) noexcept {
  return CreateEngineObject(CLSID_OrvHTMLView, view);
}

FrameworkResult CreateOrvHTMLWindow(ComPtr<IOrvHTMLWindow>& window) noexcept {
  return CreateEngineObject(CLSID_OrvHTMLWindow, window);
}

bool COrvHTMLLoader::LoadEngine(IOrvBase* engine) noexcept {
  m_engine = Query<IOrvHTMLEngine>(engine);
  if (engine) return true;

  if (!GetModuleHandleExW(0, kEngineFile.name, m_module.Put())) {
    ReportEngineError(EngineError::kNotLoaded);
    return false;
  }
  IQkModuleLoader* loader = GetModuleLoader();
  if (!loader ||
      FAILED(loader->CreateFromModule(m_module.Get(), CLSID_OrvHTMLEngine, IID_IOrvHTMLEngine,
                                      kLoadVerifiedAndKeep, m_engine.PutVoid()))) {
    ReportEngineError(EngineError::kNotCreated);
    return false;
  }
  return true;
}

std::shared_ptr<COrvHTMLLoader> GetSharedOrvHTMLLoader(IOrvBase* engine) {
  // Also to read it: a weak pointer may not be read while another thread sets it.
  const qk::CScopedLock lock{g_sharedOrvHTMLLoaderLock};
  if (auto shared = g_sharedOrvHTMLLoader.lock()) return shared;

  auto holder = std::make_shared<COrvHTMLLoader>();
  if (holder->LoadEngine(engine)) g_sharedOrvHTMLLoader = holder;
  return holder;
}

}  // namespace vo
