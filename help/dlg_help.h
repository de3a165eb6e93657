#pragma once
// The metrics help dialog: a picture of a glyph in its character cell, labels
// naming its lines and distances, and a text defining them. It only shows
// texts; it reads and changes nothing.
#include "framework/dialog.h"

class CDlgHelp : public CDialog {
  public:
    explicit CDlgHelp(CWnd* parent);
    ~CDlgHelp() override;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};
