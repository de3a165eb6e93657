#include "plugin/zyrfont_app.h"

#include "framework/modulestate.h"
#include "help/metrics_help_bitmap.h"
#include "resources/dialog_templates.h"

BEGIN_MESSAGE_MAP(CZyrFontApp, CWinApp)
END_MESSAGE_MAP()

CZyrFontApp::CZyrFontApp() : CWinApp(nullptr) {}

namespace {

// Library load: this module's state is built first, with the plug-in's own
// resources, and is current while the application object is constructed, so
// that the application registers with it; then the loader's state is back.
// Unloading destroys them in reverse order.
class ModuleStateForLoad {
  public:
    ModuleStateForLoad() {
        AFX_MODULE_STATE* own = AfxGetStaticModuleState();
        RegisterDialogTemplates(*own);
        RegisterMetricsHelpBitmap(*own);
        m_previous = AfxSetModuleState(own);
    }
    void Restore() { AfxSetModuleState(m_previous); }

  private:
    AFX_MODULE_STATE* m_previous = nullptr;
};

ModuleStateForLoad g_loadState;
CZyrFontApp theApp;
const bool g_loadStateRestored = (g_loadState.Restore(), true);

}  // namespace
