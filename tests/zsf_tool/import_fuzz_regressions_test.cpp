// Replays every committed fuzz fixture through the entries of the LibreCAD
// and SVG font imports.
#include <gtest/gtest.h>

#include "fuzz/lff_import_fuzz_entry.h"
#include "fuzz/svgfont_import_fuzz_entry.h"
#include "tests/support/fuzz_replay.h"

namespace {

TEST(ImportFuzzRegressions, EveryFixtureRunsCleanlyThroughTheLffImport) {
    ReplayFuzzFixtures(LffImportFuzzOneInput);
}

TEST(ImportFuzzRegressions, EveryFixtureRunsCleanlyThroughTheSvgFontImport) {
    ReplayFuzzFixtures(SvgFontImportFuzzOneInput);
}

}  // namespace
