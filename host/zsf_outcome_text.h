#pragma once
// The text the user reads for the outcome of a font file operation, in the
// host's current language (its language table), with the details the outcome
// carries (file offset, character code, system error) written into it. Only
// the layer that shows a message makes it.
#include "format/zsf_outcome.h"
#include "framework/cstring.h"

CString ZSF_OutcomeText(const zsf::Outcome& outcome);
