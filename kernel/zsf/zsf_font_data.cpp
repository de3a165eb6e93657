#include "kernel/zsf/zsf_font_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "format/zsf_records.h"
#include "framework/byte_reader.h"
#include "framework/safe_file.h"

namespace {

// Reads so many single entries before the whole table is read instead.
constexpr std::uint32_t kSingleReadsBeforeWholeTable = 16;
// Read with the header: one page.
constexpr std::uint64_t kFrontBytes = 4096;

// 0 when all length bytes were read, else the errno (EIO for a file that
// shrank since it was read).
int ReadFully(int fd, std::uint64_t offset, std::uint8_t* into, std::uint64_t length) {
    std::uint64_t done = 0;
    while (done < length) {
        const ssize_t n = pread(fd, into + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::uint64_t>(n);
    }
    return 0;
}

}  // namespace

CZsfFontData::~CZsfFontData() {
    if (fd >= 0) close(fd);
}

zsf::Outcome CZsfFontData::Open(const std::string& filePath) {
    path = filePath;
    fd = OpenForReading(path);
    if (fd < 0) return zsf::SystemFail(zsf::OutcomeCode::CannotOpen, errno);
    struct stat st {};
    if (fstat(fd, &st) != 0) return zsf::SystemFail(zsf::OutcomeCode::CannotRead, errno);
    if (!S_ISREG(st.st_mode)) return zsf::Fail(zsf::OutcomeCode::NotRegularFile);
    fileSize = static_cast<std::uint64_t>(st.st_size);
    if (fileSize == 0) return zsf::Fail(zsf::OutcomeCode::EmptyFile);
    if (fileSize < zsf::kHeadSize) return zsf::Fail(zsf::OutcomeCode::TooShort);
    m_front.resize(std::min(fileSize, kFrontBytes));
    if (const int error = ReadFully(fd, 0, m_front.data(), m_front.size()))
        return zsf::SystemFail(zsf::OutcomeCode::CannotRead, error);
    std::copy(m_front.begin(), m_front.begin() + zsf::kHeadSize, head.begin());
    if (zsf::Outcome checked = zsf::CheckHead(ByteReader(head), fileSize, layout); !checked)
        return checked;
    m_curves.pos = layout.curveTablePos;
    m_sizes.pos = layout.sizeTablePos;
    return {};
}

zsf::Outcome CZsfFontData::Adopt(const std::string& filePath, std::span<const std::uint8_t> front,
                                 std::uint64_t writtenSize) {
    path = filePath;
    fd = OpenForReading(path);
    struct stat st {};
    const ByteReader written(front);
    if (fd < 0 || fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) != writtenSize ||
        !zsf::CheckHead(written, writtenSize, layout) ||
        !written.HasRecords(layout.sizeTablePos, layout.charCount, zsf::kTableEntrySize)) {
        // Someone changed the file in the meantime: read what is there now.
        if (fd >= 0) close(fd);
        fd = -1;
        layout = {};
        return Open(filePath);
    }
    fileSize = writtenSize;
    std::copy(front.begin(), front.begin() + zsf::kHeadSize, head.begin());
    m_curves.pos = layout.curveTablePos;
    m_sizes.pos = layout.sizeTablePos;
    if (layout.charCount == 0) return {};
    m_curves.entries = *written.U32Array(layout.curveTablePos, layout.charCount);
    m_sizes.entries = *written.U32Array(layout.sizeTablePos, layout.charCount);
    return {};
}

std::optional<std::vector<std::uint8_t>> CZsfFontData::ReadAt(std::uint64_t offset,
                                                              std::uint64_t length) const {
    if (fd < 0 || offset > fileSize || length > fileSize - offset) return std::nullopt;
    std::vector<std::uint8_t> bytes(length);
    if (const int error = ReadFully(fd, offset, bytes.data(), length)) {
        lastOutcome = zsf::SystemFail(zsf::OutcomeCode::CannotRead, error);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> CZsfFontData::ReadCurveRecordAt(
    std::uint64_t offset) const {
    if (offset >= fileSize) return std::nullopt;
    // Most glyphs fit the first window; a longer record grows it to what the
    // counts read so far need, and one that needs more than the file holds is
    // refused at once, so a hostile count costs one window, not the file; the
    // measurer remembers chains of curves that run past the file's end.
    const std::uint64_t rest = fileSize - offset;
    std::uint64_t window = std::min<std::uint64_t>(4096, rest);
    for (;;) {
        auto bytes = ReadAt(offset, window);
        if (!bytes) return std::nullopt;
        const zsf::FrontMeasure measure = m_measurer.Measure(ByteReader(*bytes), offset, rest);
        if (measure.whole) {
            bytes->resize(measure.length);
            return bytes;
        }
        if (measure.length > rest) return std::nullopt;
        window = std::min(std::max(window * 2, measure.length), rest);
    }
}

std::uint32_t CZsfFontData::Entry(const LazyTable& table, std::uint32_t code) const {
    if (code >= layout.charCount) return 0;
    if (!table.entries.empty()) return table.entries[code];
    const std::uint64_t at = table.pos + zsf::kTableEntrySize * code;
    if (const auto cached = ByteReader(m_front).U32(at)) return *cached;
    if (++table.singleReads <= kSingleReadsBeforeWholeTable) {
        const auto bytes = ReadAt(at, zsf::kTableEntrySize);
        return bytes ? *ByteReader(*bytes).U32(0) : 0;
    }
    const auto bytes = ReadAt(table.pos, zsf::kTableEntrySize * layout.charCount);
    if (!bytes) return 0;
    table.entries = zsf::ReadTable(ByteReader(*bytes), layout.charCount);
    return table.entries[code];
}

std::uint32_t CZsfFontData::CurveEntry(std::uint32_t code) const {
    return Entry(m_curves, code);
}

std::uint32_t CZsfFontData::SizeEntry(std::uint32_t code) const {
    return Entry(m_sizes, code);
}
