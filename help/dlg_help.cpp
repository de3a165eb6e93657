/*
 * Fills the metrics help dialog with localised texts when it opens. Each text is looked up by key
 * through QGlobal::gf_Str, with the English wording beside the key as the fallback. OnInitDialog
 * sets the title, the labels and the button, then joins the table of definitions into one string
 * for a single help control. Nothing is read back from the controls.
 */
#include "help/dlg_help.h"

#include "framework/dataexchange.h"
#include "host/qglobal.h"
#include "resources/metrics_help_ids.h"
#include "resources/resource.h"

namespace {

using namespace MetricsHelpIds;

// key selects the host's translation; text is shown when the host has none.
struct HelpLine {
    const char* key;
    const char16_t* text;
};

// Table order is display order; a new entry appears in the help text without any other change
// here.
constexpr HelpLine kHelpLines[] = {
    {"HELP_DESCENTRATIO", u"Descent ratio = 100 x Descent height / Char height"},
    {"HELP_CHARWIDTH", u"Char width is the current font standard char width"},
    {"HELP_CHARHEIGHT", u"Char height is the current font standard char height"},
    {"HELP_LEFTSIDE", u"Left side bearing is the distance of char graph and char box left side"},
    {"HELP_RIGHTSIDE", u"Right side bearing is the distance of char graph and char box right side"},
    {"HELP_BLUEBOX", u"Blue box is the char real size"},
    {"HELP_BASELINE", u"Baseline is horizontal line used for alignment"},
};

// Labels to the right of the picture point at their marks.
CString PointingLeft(const char* key, const char16_t* text) {
    // The arrow is added after the lookup, so translations hold the words alone.
    return CString(u"<-") + QGlobal::gf_Str(key, text);
}

}  // namespace

CDlgHelp::CDlgHelp(CWnd* parent) : CDialog(IDD_METRICS_HELP, parent) {}

CDlgHelp::~CDlgHelp() = default;

BEGIN_MESSAGE_MAP(CDlgHelp, CDialog)
END_MESSAGE_MAP()

void CDlgHelp::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CDlgHelp::OnInitDialog() {
    CDialog::OnInitDialog();

    SetWindowText(QGlobal::gf_Str("HELP", u"Help"));
    SetDlgItemText(kCharWidthLabel, QGlobal::gf_Str("CHARWIDTH", u"Char width"));
    SetDlgItemText(kCharHeightLabel, PointingLeft("CHARHEIGHT", u"Char height"));
    SetDlgItemText(kLeftSideLabel, QGlobal::gf_Str("LEFTSIDE", u"Left side bearing"));
    SetDlgItemText(kRightSideLabel, QGlobal::gf_Str("RIGHTSIDE", u"Right side bearing"));
    SetDlgItemText(kAscentLabel, PointingLeft("ASCENT", u"Ascent height"));
    SetDlgItemText(kDescentLabel, PointingLeft("DESCENT", u"Descent height"));
    SetDlgItemText(kBaseLineLabel, PointingLeft("BASELINE", u"Base line"));
    SetDlgItemText(IDOK, QGlobal::gf_Str("IDOK", u"&OK"));

    // Every line ends with a line feed alone, the last one too.
    CString help;
    // Each entry is looked up separately, so a missing translation falls back to English for that
    // line alone.
    for (const HelpLine& line : kHelpLines) {
        help += QGlobal::gf_Str(line.key, line.text);
        help += u'\n';
    }
    SetDlgItemText(kHelpText, help);
    // TRUE leaves the initial keyboard focus to the dialog manager.
    return TRUE;
}
