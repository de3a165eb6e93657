/*
 * Supplies the integer aliases, packing helpers and small geometry structs that the framework's
 * other headers build on. Colours and message parameters are packed by shifting and unpacked by
 * masking, so each pair of helpers has to agree on its bit positions.
 */
#pragma once
// Basic types and constants of the dialog framework's API.
#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using LONG = std::int32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR
using LRESULT = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using HANDLE = void*;

// A window of the framework's model; CWnd objects are attached to one.
struct AfxWindow;
using HWND = AfxWindow*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    // Each channel is widened before its shift. RGB(0x11, 0x22, 0x33) gives 0x00332211, with red
    // in the lowest byte.
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// The result is unsigned: a packed -1 comes back as 65535 until the caller casts it to a signed
// 16-bit type.
constexpr WORD LOWORD(std::uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v) {
    // The mask drops bits above 31 where uintptr_t has 64 bits.
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
    return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
    // Packing in an unsigned DWORD keeps a high word of 0x8000 or more from shifting into a sign
    // bit; with a 64-bit LPARAM the result stays positive.
    return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    // right and bottom are exclusive: edges 10 and 30 are 20 apart. Swapped edges give a negative
    // size.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};
using RECT = CRect;
using LPRECT = CRect*;
using LPCRECT = const CRect*;

struct CPoint {
    int x = 0, y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0, cy = 0;
    bool operator==(const CSize&) const = default;
};

// Dialog and message box results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
