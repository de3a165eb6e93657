#pragma once
// System parameters of the host: integers by number. The kernel's drawing
// context reads 134 and 135 when it clears a buffer (see the kernel).
// Parameters that were never set read as 0.

class CSysParam {
  public:
    int GetParamInt(int key) const;
    void SetParamInt(int key, int value);
};

// The host's one set of system parameters; never null.
CSysParam* gf_GetSysParam();
