/*
 * Turns the step at which a safe-file operation stopped into the matching OutcomeCode, so that
 * file failures travel as the same Outcome type as faults found in a font's bytes.
 */
#pragma once
// The outcome of a failed file operation of the safe-file layer.
#include "format/zsf_outcome.h"
#include "framework/safe_file.h"

namespace zsf {

inline Outcome OutcomeOfFile(const FileResult& result) {
    using Step = FileResult::Step;
    // Only a starting value: each case below replaces it or returns. The switch has no default, so
    // a new Step needs a case here, or its failure would be passed on with the code Ok.
    OutcomeCode code = OutcomeCode::Ok;
    switch (result.failedStep) {
        case Step::None:
            return {};
        case Step::ResolvePath:
            code = OutcomeCode::CannotFollowLink;
            break;
        case Step::Inspect:
            code = OutcomeCode::NotRegularFile;
            break;
        case Step::CreateTemp:
            code = OutcomeCode::CannotCreateTemp;
            break;
        case Step::Write:
            code = OutcomeCode::CannotWrite;
            break;
        case Step::SyncFile:
            code = OutcomeCode::CannotFlush;
            break;
        case Step::Rename:
            code = OutcomeCode::CannotReplace;
            break;
        case Step::SyncFolder:
            code = OutcomeCode::FolderNotFlushed;
            break;
        case Step::Open:
            code = OutcomeCode::CannotOpen;
            break;
        case Step::Read:
            code = OutcomeCode::CannotRead;
            break;
        case Step::NotWritable:
            code = OutcomeCode::NotWritable;
            break;
        case Step::Lock:
            code = OutcomeCode::SaveInProgress;
            break;
        case Step::Journal:
            code = OutcomeCode::CannotWriteJournal;
            break;
        case Step::WriteInPlace:
            code = OutcomeCode::CannotWriteInPlace;
            break;
    }
    // The system's error goes along, since the code names only the step that failed.
    return SystemFail(code, result.error);
}

}  // namespace zsf
