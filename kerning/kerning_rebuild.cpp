/*
 * Hands the old bytes to the format library's rebuild and condenses its detailed outcome into the
 * few statuses the file saver switches on. The outcome itself is kept beside the status for the
 * user's text.
 */
#include "kerning/kerning_rebuild.h"

namespace {

KerningRebuildStatus StatusOf(const zsf::Outcome& outcome) {
    switch (outcome.code) {
        case zsf::OutcomeCode::Ok:
            return KerningRebuildStatus::Rebuilt;
        case zsf::OutcomeCode::NoTableEntry:
            return KerningRebuildStatus::NoTableEntry;
        case zsf::OutcomeCode::TooLarge:
            return KerningRebuildStatus::TooLarge;
        case zsf::OutcomeCode::PairsFull:
            return KerningRebuildStatus::PairsFull;
        default:
            break;
    }
    // Codes without a case of their own are sorted by kind; whatever is neither a foreign file nor
    // a version problem counts as Damaged.
    const zsf::OutcomeKind kind = outcome.Kind();
    return kind == zsf::OutcomeKind::NotAFont || kind == zsf::OutcomeKind::Version
               ? KerningRebuildStatus::NotFontFile
               : KerningRebuildStatus::Damaged;
}

}  // namespace

KerningRebuild RebuildWithKerning(std::span<const std::uint8_t> old, std::uint16_t first,
                                  std::uint16_t second, float kerning) {
    KerningRebuild result;
    result.outcome =
        zsf::RebuildForKerning(old, first, second, kerning, result.m_file, result.pairStored);
    result.status = StatusOf(result.outcome);
    return result;
}
