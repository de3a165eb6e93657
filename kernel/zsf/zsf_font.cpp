#include "host/zsf_font.h"

#include <cmath>
#include <memory>

#include "format/zsf_file_outcome.h"
#include "format/zsf_rebuild.h"
#include "format/zsf_records.h"
#include "framework/file_lock.h"
#include "framework/safe_file.h"
#include "host/zsf_outcome_text.h"
#include "kernel/entity.h"
#include "kernel/zsf/zsf_char_code.h"
#include "kernel/zsf/zsf_entity_glyph.h"
#include "kernel/zsf/zsf_font_data.h"

CZsfFont::CZsfFont()
    : m_pData(nullptr), m_nFileSize(0), m_nCharCount(0), m_nVersion(0), m_pFontHead(nullptr) {}

CZsfFont::~CZsfFont() {
    Destroy();
}

void CZsfFont::Destroy() {
    delete m_pData;
    m_pData = nullptr;
    m_nFileSize = 0;
    m_nCharCount = 0;
    m_nVersion = 0;
    m_pFontHead = nullptr;
}

BOOL CZsfFont::ReadZsfFile(const CString& path) {
    return Load(path.ToUtf8(), {}, 0);
}

BOOL CZsfFont::Load(const std::string& path, std::span<const std::uint8_t> writtenFront,
                    std::uint64_t writtenSize) {
    Destroy();
    m_pData = new CZsfFontData;
    const zsf::Outcome outcome = writtenFront.empty()
                                     ? m_pData->Open(path)
                                     : m_pData->Adopt(path, writtenFront, writtenSize);
    if (!outcome) {
        delete m_pData;
        m_pData = new CZsfFontData;  // holds only the outcome, for GetLastOutcome
        m_pData->lastOutcome = outcome;
        return FALSE;
    }
    m_nFileSize = m_pData->fileSize;
    m_nCharCount = m_pData->layout.charCount;
    m_nVersion = m_pData->layout.version;
    m_pFontHead = m_pData->head.data();
    return TRUE;
}

void* CZsfFont::LoadChar(std::uint16_t ch) {
    const auto glyph = GlyphOfCode(zsf::CodeOfTypedChar(ch));
    if (!glyph) return nullptr;
    return zsf::NewEntityOfGlyph(*glyph)->Handle();
}

std::uint32_t CZsfFont::CurveEntryOf(std::uint16_t code) const {
    return m_pFontHead ? m_pData->CurveEntry(code) : 0;
}

std::uint32_t CZsfFont::SizeEntryOf(std::uint16_t code) const {
    return m_pFontHead ? m_pData->SizeEntry(code) : 0;
}

std::optional<std::vector<std::uint8_t>> CZsfFont::CurveRecordOfCode(std::uint16_t code) const {
    const std::uint32_t entry = CurveEntryOf(code);
    if (!zsf::IsPresentEntry(entry)) return std::nullopt;
    return m_pData->ReadCurveRecordAt(entry);
}

std::optional<zsf::Glyph> CZsfFont::GlyphOfCode(std::uint16_t code) const {
    const auto record = CurveRecordOfCode(code);
    if (!record) return std::nullopt;
    return zsf::ReadCurveRecord(ByteReader(*record), 0);
}

std::optional<std::uint64_t> CZsfFont::CurveRecordLengthOfCode(std::uint16_t code) const {
    const auto record = CurveRecordOfCode(code);
    if (!record) return std::nullopt;
    return record->size();
}

namespace {
// The size record of code as stored, with the number of its pairs that lie
// inside the file.
std::optional<zsf::SizeData> StoredSizeData(const CZsfFontData& data, std::uint16_t code) {
    const std::uint32_t entry = data.SizeEntry(code);
    if (!zsf::IsPresentEntry(entry)) return std::nullopt;
    const auto bytes = data.ReadAt(entry, zsf::kSizeRecordSize);
    if (!bytes) return std::nullopt;
    auto size = zsf::ReadSizeRecord(ByteReader(*bytes), 0);
    if (!size) return std::nullopt;
    const std::uint64_t pairsAt = entry + zsf::kSizeRecordSize;  // inside the file
    const std::uint64_t room = (data.fileSize - pairsAt) / zsf::kKernPairSize;
    if (size->kernCount > room) size->kernCount = static_cast<std::uint16_t>(room);
    return size;
}

// The same, when its bearings are numbers.
std::optional<zsf::SizeData> SoundSizeData(const CZsfFontData& data, std::uint16_t code) {
    auto size = StoredSizeData(data, code);
    if (!size || !std::isfinite(size->left) || !std::isfinite(size->right)) return std::nullopt;
    return size;
}
}  // namespace

std::optional<std::uint64_t> CZsfFont::SizeRecordLengthOfCode(std::uint16_t code) const {
    if (!m_pFontHead) return std::nullopt;
    const auto size = StoredSizeData(*m_pData, code);
    if (!size) return std::nullopt;
    return zsf::kSizeRecordSize + zsf::kKernPairSize * std::uint64_t{size->kernCount};
}

BOOL CZsfFont::GetCharSizeData(std::uint16_t code, CharSizeData& data) {
    if (!m_pFontHead) return FALSE;
    const auto size = SoundSizeData(*m_pData, code);
    if (!size) return FALSE;
    data.fMinX = size->minX;
    data.fMinY = size->minY;
    data.fMaxX = size->maxX;
    data.fMaxY = size->maxY;
    data.fLeftSide = size->left;
    data.fRightSide = size->right;
    data.nKernCount = size->kernCount;
    data.fAdvance = size->advance;
    data.nReserved = size->reserved;
    return TRUE;
}

KerningChar CZsfFont::GetKerningChar(std::uint16_t code, int index) {
    const KerningChar none{0, 0.0f};
    if (!m_pFontHead || index < 0) return none;
    const auto size = SoundSizeData(*m_pData, code);
    if (!size || index >= size->kernCount) return none;
    const std::uint64_t pairAt =
        m_pData->SizeEntry(code) + zsf::kSizeRecordSize + zsf::kKernPairSize * index;
    const auto bytes = m_pData->ReadAt(pairAt, zsf::kKernPairSize);
    if (!bytes) return none;
    const ByteReader pair(*bytes);
    const float kerning = *pair.F32(2);
    if (!std::isfinite(kerning)) return none;
    return KerningChar{*pair.U16(0), kerning};
}

BOOL CZsfFont::SetEntToCharCurve(std::uint16_t code, void* ent, float left, float right) {
    if (!m_pData) return FALSE;
    auto fail = [this](zsf::Outcome why) {
        m_pData->lastOutcome = why;
        return FALSE;
    };
    if (!m_pFontHead) return fail(zsf::Fail(zsf::OutcomeCode::NoFontRead));
    const T3Entity* entity = ent ? T3Entity::FromHandle(ent) : nullptr;
    if (!entity) return fail(zsf::Fail(zsf::OutcomeCode::NoGlyph, 0, code));
    if (m_nVersion != zsf::kVersion2)
        return fail(zsf::Fail(zsf::OutcomeCode::NotVersion2, zsf::kVersionAt));

    // Built from the file as it is now, so that nothing written since the
    // read is lost.
    const std::string path = m_pData->path;
    // Held from the read to the replace, so that another process's save in
    // between is neither lost nor loses this one.
    FileResult locked;
    const FileLock lock = LockFileForRewrite(path, locked);
    if (!locked) return fail(zsf::OutcomeOfFile(locked));
    FileContent old;
    if (const FileResult read = ReadFileContent(path, old); !read)
        return fail(zsf::OutcomeOfFile(read));
    zsf::RebuiltFile content;
    const zsf::Outcome built =
        zsf::StoreGlyph(old.Span(), code, zsf::GlyphOfEntity(*entity), left, right, content);
    if (!built) return fail(built);

    const zsf::Outcome written = zsf::OutcomeOfFile(SafeReplaceFile(path, content.pieces));
    if (!zsf::ContentInPlace(written)) return fail(written);
    // The new content is in place; a failed folder flush leaves it at risk only
    // from a power loss, and is reported. The reader holds the new file from now on.
    Load(path, content.front, content.size);
    // Stored either way, so a failed reload is not kept: the last outcome is
    // the write's (a failed folder flush, for the caller to tell the user the
    // glyph may not have reached the disk).
    m_pData->lastOutcome = written;
    return TRUE;
}

zsf::Outcome CZsfFont::GetLastOutcome() const {
    return m_pData ? m_pData->lastOutcome : zsf::Outcome{};
}

CString CZsfFont::GetLastErrorText() const {
    const zsf::Outcome outcome = GetLastOutcome();
    return outcome ? CString() : ZSF_OutcomeText(outcome);
}
