#pragma once
// Test support for the help dialog: a module state holding the plug-in's
// templates and the help picture, and a help dialog that records every text
// set on it or its controls and every text a paint shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/dataexchange.h"
#include "framework/modulestate.h"
#include "framework/scripted/scripted_user.h"
#include "help/dlg_help.h"
#include "help/metrics_help_bitmap.h"
#include "resources/dialog_templates.h"
#include "resources/metrics_help_ids.h"

// Control ids of the metrics help template; 0 stands for the dialog itself.
constexpr int kDialogItself = 0;
constexpr int kHelpControls[] = {IDOK,
                                 MetricsHelpIds::kBaseLineLabel,
                                 MetricsHelpIds::kAscentLabel,
                                 MetricsHelpIds::kDescentLabel,
                                 MetricsHelpIds::kLeftSideLabel,
                                 MetricsHelpIds::kRightSideLabel,
                                 MetricsHelpIds::kCharWidthLabel,
                                 MetricsHelpIds::kCharHeightLabel,
                                 MetricsHelpIds::kHelpText};

struct TextEvent {
    enum Kind { Set, Painted };
    Kind kind;
    int id;
    CString text;
};

// Takes over one control and notes what reaches it.
class TextRecorder : public CWnd {
  public:
    explicit TextRecorder(std::vector<TextEvent>* log) : m_log(log) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const int id = static_cast<int>(GetDlgCtrlID());
        if (message == WM_SETTEXT)
            m_log->push_back(
                {TextEvent::Set, id, CString(reinterpret_cast<const char16_t*>(lParam))});
        if (message == WM_PAINT) m_log->push_back({TextEvent::Painted, id, GetWindowTextW()});
        return CWnd::WindowProc(message, wParam, lParam);
    }

  private:
    std::vector<TextEvent>* m_log;
};

class RecordingHelp : public CDlgHelp {
  public:
    explicit RecordingHelp(CWnd* parent) : CDlgHelp(parent) {
        for (size_t i = 0; i < std::size(kHelpControls); ++i)
            m_recorders.push_back(std::make_unique<TextRecorder>(&m_log));
    }
    const std::vector<TextEvent>& Log() const { return m_log; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETTEXT)
            m_log.push_back({TextEvent::Set, kDialogItself,
                             CString(reinterpret_cast<const char16_t*>(lParam))});
        if (message == WM_PAINT)
            m_log.push_back({TextEvent::Painted, kDialogItself, GetWindowTextW()});
        return CDlgHelp::WindowProc(message, wParam, lParam);
    }

  protected:
    // The first exchange runs before the texts are set: the recorders take
    // over the controls then.
    void DoDataExchange(CDataExchange* pDX) override {
        CDlgHelp::DoDataExchange(pDX);
        for (size_t i = 0; i < std::size(kHelpControls); ++i)
            DDX_Control(pDX, kHelpControls[i], *m_recorders[i]);
    }

  private:
    std::vector<TextEvent> m_log;
    std::vector<std::unique_ptr<TextRecorder>> m_recorders;
};

// Makes a module state with the plug-in's resources current for one test.
class HelpModuleTest : public ::testing::Test {
  protected:
    HelpModuleTest() : m_previous(AfxSetModuleState(&m_state)) {
        RegisterDialogTemplates(m_state);
        RegisterMetricsHelpBitmap(m_state);
    }
    ~HelpModuleTest() override { AfxSetModuleState(m_previous); }

    // Opens the help dialog with no parent and closes it with OK.
    static std::vector<TextEvent> OpenAndClose() {
        CScriptedUser user;
        user.Click(IDOK);
        RecordingHelp help(nullptr);
        EXPECT_EQ(help.DoModal(), IDOK);
        EXPECT_FALSE(user.Failed()) << user.Error();
        return help.Log();
    }

    AFX_MODULE_STATE m_state{u"help_test"};
    AFX_MODULE_STATE* m_previous;
};

// The last text set on each control (and the caption), as the user sees it.
inline CString LastSet(const std::vector<TextEvent>& log, int id) {
    CString text;
    for (const TextEvent& e : log)
        if (e.kind == TextEvent::Set && e.id == id) text = e.text;
    return text;
}
