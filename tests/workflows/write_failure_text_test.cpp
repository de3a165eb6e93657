// What the user is told about a font file write that failed: the heading, and
// the reason on its own line; a write whose content is in place already (only
// the folder could not be flushed) says so instead.
#include <gtest/gtest.h>

#include <cerrno>

#include "fontfile/font_write_failure.h"
#include "kernel/host_settings.h"

namespace {

TEST(WriteFailureText, HeadingThenReason) {
    using Step = FileResult::Step;
    const struct {
        FileResult result;
        CString text;
        bool inPlace;
    } cases[] = {
        {{Step::CreateTemp, EACCES},
         u"The font file could not be written:\ncannot create a temporary file in the folder: "
         u"permission denied",
         false},
        {{Step::Write, EFBIG},
         u"The font file could not be written:\ncannot write the new content: file too large",
         false},
        {{Step::Rename, EXDEV},
         u"The font file could not be written:\ncannot replace the file with the new content: "
         u"system error 18",
         false},
        {{Step::SyncFolder, EIO},
         u"The font file was written, but it may not have reached the disk yet:\nthe folder "
         u"could not be flushed: input/output error",
         true},
    };
    ASSERT_TRUE(HostSettings::SetLanguage("en"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.Describe());
        EXPECT_EQ(FailedWriteText(c.result), c.text);
        EXPECT_EQ(NewContentInPlace(c.result), c.inPlace);
    }
    EXPECT_TRUE(NewContentInPlace(FileResult{}));
}

}  // namespace
