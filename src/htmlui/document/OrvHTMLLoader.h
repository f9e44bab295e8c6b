// The way to ORVHTML.dll, the engine that renders every window of the library.
#pragma once

#include <memory>

#include "sdk/html/Engine.h"
#include "sdk/html/View.h"
#include "sdk/html/Window.h"
#include "support/ComPtr.h"
#include "support/Handles.h"

namespace vo {

[[nodiscard]] FrameworkResult CreateOrvHTMLView(ComPtr<IOrvHTMLView>& view) noexcept;
[[nodiscard]] FrameworkResult CreateOrvHTMLWindow(ComPtr<IOrvHTMLWindow>& window) noexcept;

// Keeps the engine's main object, and with it the engine, loaded.
class COrvHTMLLoader {
 public:
  // Holds the given engine, or else makes one from the library, which has to be loaded already.
  [[nodiscard]] bool LoadEngine(IOrvBase* engine) noexcept;

 private:
  UniqueModule m_module;
  ComPtr<IOrvHTMLEngine> m_engine;
};

// The holder that all living documents share. One that could not load is handed out all the same,
// but not shared, so that the next call tries again.
[[nodiscard]] std::shared_ptr<COrvHTMLLoader> GetSharedOrvHTMLLoader(IOrvBase* engine);

}  // namespace vo
