// voBench.exe: measures the library against the stand-in host, with nothing on the screen.

#include <cstdio>
#include <exception>

#include "bench/Measurements.h"
#include "platform/common/ComponentLibrary.h"
#include "platform/common/CrashReport.h"
#include "platform/openservice/OpenServiceManager.h"
#include "platform/setup/Installer.h"
#include "platform/setup/InternetExplorer.h"
#include "platform/setup/PrivateMachine.h"
#include "platform/setup/UserSettings.h"

namespace vo::bench {
namespace {

using namespace standin;

void MeasureLibrary(const Layout& layout, CReport& report) {
  // Declared before the host and so destroyed after it, as the host works with a module that comes
  // from this library.
  const CComponentLibrary library{layout.LibraryPath()};
  Require(static_cast<bool>(library), "voUICtlr.dll does not load");
  const COpenServiceRegistration openService;
  CHost host{kBrowserTypeIE};
  Require(SUCCEEDED(host.Attach(library.Create<IFeatureModule>(CLSID_UIControllerFeatureModule))),
          "the library's feature module does not start");

  CReport::Heading("voUICtlr.dll in Internet Explorer; the times include the stand-ins' work");
  MeasurePages(host, report);
  MeasureWindows(host, report);

  // The shutdown has to come before the count, since a host that is still running would keep
  // objects of the library alive.
  host.Shutdown();
  Require(library.GetObjectCount() == 0, "objects of the library are still alive");
}

// The order matters: the machine supplies the folders for the layout, and the product is installed
// there before MeasureLibrary loads it. A missed limit does not stop the run and only shows in the
// exit code, while a failed Require throws and ends it in wmain.
int Run() {
  const CPrivateMachine machine;
  const Layout layout{BuiltProductFolder(), machine.Path(L"Data")};
  Install(layout);
  LoadBaseLibrary(layout);
  SetUpInternetExplorer();
  SeedUserSettings();

  CReport report;
  MeasureLibrary(layout, report);

  CReport::Heading("The library's code linked in, as the DLL has no way to the parsers alone");
  MeasurePreferences(CChromeUser{ThisModule(), machine.Path(L"User")}, report);
  MeasureSuggestions(report);
  return report.Finish();
}

}  // namespace
}  // namespace vo::bench

int wmain() try {
  vo::standin::ReportCrashes();
  // Without buffering, the figures printed so far are not lost if the process dies midway.
  setvbuf(stdout, nullptr, _IONBF, 0);
  return vo::bench::Run();
} catch (const std::exception& error) {
  fprintf(stderr, "error: %s\n", error.what());
  return EXIT_FAILURE;
}
