#pragma once
// A host text service that records the keys it is asked for. A program that
// builds recording_texts.cpp in (and exports its symbols) gives the loaded
// plug-in this QGlobal::gf_Str in place of the kernel's; a host text is the
// key in angle brackets.
#include <string>
#include <vector>

struct TextService {
    bool hasTexts = false;           // false: the host has no text for any key
    std::vector<std::string> asked;  // the keys, in the order asked
};
TextService& Service();
