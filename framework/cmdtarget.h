#pragma once
// CObject, CCmdTarget and message maps.
//
// A message map is a static table of entries, one per handled message, chained
// to the base class's table. Each entry holds a small thunk that casts the
// target back to the class that declared the map and calls its handler, so
// handlers keep their own signatures and may be private.
#include "framework/afxmsg.h"

class CCmdTarget;

// Calls one handler: target is the object whose map holds the entry.
using AfxMsgThunk = void (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, LRESULT* result);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_...; 0 ends the table
    UINT nCode;     // notification code for WM_COMMAND / WM_NOTIFY
    UINT nID;       // control id for WM_COMMAND / WM_NOTIFY
    AfxMsgThunk thunk;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CObject {
  public:
    virtual ~CObject();

  protected:
    CObject() = default;
};

class CCmdTarget : public CObject {
  public:
    ~CCmdTarget() override;

    // The entry for (message, code, id) in this object's map chain, or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;

  protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define afx_msg

#define DECLARE_MESSAGE_MAP()                     \
  protected:                                      \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass [[maybe_unused]] = theClass;    \
        using TheBaseClass = baseClass;                 \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                         \
    { 0, 0, 0, nullptr }                                                                          \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }

// WM_COMMAND notification `code` from control `id`: void handler().
#define ON_CONTROL(code, id, memberFxn)                          \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), \
     [](CCmdTarget* target, WPARAM, LPARAM, LRESULT*) {          \
         static_cast<ThisClass*>(target)->memberFxn();           \
     }},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)

// WM_NOTIFY `code` from control `id`: void handler(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                         \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id),                                \
     [](CCmdTarget* target, WPARAM, LPARAM lParam, LRESULT* result) {                          \
         static_cast<ThisClass*>(target)->memberFxn(reinterpret_cast<NMHDR*>(lParam), result); \
     }},

// void OnPaint()
#define ON_WM_PAINT()                                                   \
    {WM_PAINT, 0, 0, [](CCmdTarget* target, WPARAM, LPARAM, LRESULT*) { \
         static_cast<ThisClass*>(target)->OnPaint();                    \
     }},

// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE()                                                                           \
    {WM_SIZE, 0, 0, [](CCmdTarget* target, WPARAM wParam, LPARAM lParam, LRESULT*) {           \
         static_cast<ThisClass*>(target)->OnSize(static_cast<UINT>(wParam),                    \
                                                 LOWORD(static_cast<std::uintptr_t>(lParam)),  \
                                                 HIWORD(static_cast<std::uintptr_t>(lParam))); \
     }},
