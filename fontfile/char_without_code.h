#pragma once
// A character above 255 without a form in the host's code page has no code of
// its own (its conversion gives only zero bytes, which read as code 0): storing
// anything under it would overwrite another character's records, or code 0's.

// Tells the user, in the host's language, why such a character is not stored.
void ReportCharWithoutCode();
