#pragma once
// DXF text checked before dxflib sees it. dxflib allocates arrays by the counts
// a file gives (a wrapped size writes past its heap block), reads "inf" and
// "nan" as 0 where the host cannot see it afterwards, and throws out of its own
// code on some comments, and never ends on a line longer than its buffer. So
// every entity (and table record) whose count is more than the rest of the
// file can hold, whose number is no finite number within 1e15, or which has a
// line longer than 1023 bytes is taken out whole and named; comments (999)
// are dropped, as dxflib ignores them. The header's variables are passed on as
// they are, unless too long.
#include <string>
#include <string_view>
#include <vector>

struct ScreenedDxf {
    std::string text;  // the groups dxflib may read, one "code\nvalue\n" each
    // One line per entity taken out, e.g. "LWPOLYLINE at line 7: its count
    // (group 90) of 1073741825 is more than the file holds".
    std::vector<std::string> refused;
};

ScreenedDxf ScreenDxf(std::string_view bytes);
