#pragma once
// The plug-in's application object: it exists so that the framework can run
// dialogs inside this library; nothing in the plug-in calls it.
#include "framework/winapp.h"

class CZyrFontApp : public CWinApp {
  public:
    CZyrFontApp();

    DECLARE_MESSAGE_MAP()
};
