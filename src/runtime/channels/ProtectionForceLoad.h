// Shortly after Windows has started, the product's service may not have loaded its
// browser-protection component yet. A browser that is opened by then has it loaded at once.
#pragma once

#include <windows.h>

#include <string>

#include "sdk/base/WorkerThread.h"

namespace vo {

// Whether the machine has been up for less than 150 seconds.
[[nodiscard]] bool HasMachineJustStarted() noexcept;

// Has the worker do the force-load, unless one has already run in this process. The worker is
// started only when there is work for it.
[[nodiscard]] HRESULT StartForceLoadOnce(qk::CWorkerThread& worker) noexcept;

// No for an installation in a silo. Otherwise the loader decides, and yes when it cannot be asked.
[[nodiscard]] bool IsForceLoadNeeded() noexcept;

namespace QUIL::KLT {
[[nodiscard]] HRESULT ForceLoad() noexcept;
}

// The file name of the program, without its folder.
[[nodiscard]] bool GetProcessFileName(std::wstring& name);

}  // namespace vo
