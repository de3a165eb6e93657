#pragma once
// The records moved to the format library; kept for code that still includes
// them from here.
#include "format/zsf_records.h"
