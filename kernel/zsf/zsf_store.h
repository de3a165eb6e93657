#pragma once
// The rebuild moved to the format library; kept for code that still includes
// it from here.
#include "format/zsf_rebuild.h"
