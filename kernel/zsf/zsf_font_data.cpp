#include "kernel/zsf/zsf_font_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "framework/safe_file.h"
#include "kernel/zsf/zsf_records.h"

namespace {

bool ReadFully(int fd, std::uint64_t offset, std::uint8_t* into, std::uint64_t length) {
    std::uint64_t done = 0;
    while (done < length) {
        const ssize_t n = pread(fd, into + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // error, or the file shrank since it was read
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}

const char* DescribeHeadProblem(zsf::HeadProblem problem) {
    switch (problem) {
        case zsf::HeadProblem::None:
            return "";
        case zsf::HeadProblem::TooShort:
            return "the file is shorter than a font header";
        case zsf::HeadProblem::NoMagic:
            return "the file is not a font file";
        case zsf::HeadProblem::TooManyChars:
            return "the header names more than 65536 characters";
        case zsf::HeadProblem::TableOutsideFile:
            return "an offset table runs past the end of the file";
        case zsf::HeadProblem::TableOverlapsHeader:
            return "an offset table overlaps the header";
        case zsf::HeadProblem::TablesOverlap:
            return "the two offset tables overlap";
    }
    return "the header is damaged";
}

}  // namespace

CZsfFontData::~CZsfFontData() {
    if (fd >= 0) close(fd);
}

std::string CZsfFontData::Open(const std::string& filePath) {
    path = filePath;
    fd = OpenForReading(path);
    if (fd < 0) return std::string("cannot open the file: ") + std::strerror(errno);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return "the path names no regular file";
    fileSize = static_cast<std::uint64_t>(st.st_size);
    if (fileSize < zsf::kHeadSize || !ReadFully(fd, 0, head.data(), head.size()))
        return DescribeHeadProblem(zsf::HeadProblem::TooShort);

    const zsf::HeadProblem problem = zsf::CheckHead(ByteReader(head), fileSize, layout);
    if (problem != zsf::HeadProblem::None) return DescribeHeadProblem(problem);
    if (layout.charCount == 0) return "";

    const std::uint64_t tableLength = zsf::kTableEntrySize * layout.charCount;
    for (auto [pos, entries] : {std::pair{layout.curveTablePos, &curveEntries},
                                std::pair{layout.sizeTablePos, &sizeEntries}}) {
        const auto bytes = ReadAt(pos, tableLength);
        if (!bytes) return "cannot read an offset table";
        *entries = zsf::ReadTable(ByteReader(*bytes), layout.charCount);
    }
    return "";
}

std::string CZsfFontData::Adopt(const std::string& filePath, std::span<const std::uint8_t> front,
                                std::uint64_t writtenSize) {
    path = filePath;
    fd = OpenForReading(path);
    struct stat st {};
    const ByteReader written(front);
    if (fd < 0 || fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) != writtenSize ||
        zsf::CheckHead(written, writtenSize, layout) != zsf::HeadProblem::None ||
        !written.HasRecords(layout.sizeTablePos, layout.charCount, zsf::kTableEntrySize)) {
        // Someone changed the file in the meantime: read what is there now.
        if (fd >= 0) close(fd);
        fd = -1;
        layout = {};
        return Open(filePath);
    }
    fileSize = writtenSize;
    std::copy(front.begin(), front.begin() + zsf::kHeadSize, head.begin());
    if (layout.charCount == 0) return "";
    curveEntries = *written.U32Array(layout.curveTablePos, layout.charCount);
    sizeEntries = *written.U32Array(layout.sizeTablePos, layout.charCount);
    return "";
}

std::optional<std::vector<std::uint8_t>> CZsfFontData::ReadAt(std::uint64_t offset,
                                                              std::uint64_t length) const {
    if (fd < 0 || offset > fileSize || length > fileSize - offset) return std::nullopt;
    std::vector<std::uint8_t> bytes(length);
    if (!ReadFully(fd, offset, bytes.data(), length)) return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::uint8_t>> CZsfFontData::ReadCurveRecordAt(
    std::uint64_t offset) const {
    if (offset >= fileSize) return std::nullopt;
    // Most glyphs fit the first window; a longer record doubles it up to the
    // end of the file, so a hostile count costs at most the file's length.
    const std::uint64_t rest = fileSize - offset;
    std::uint64_t window = std::min<std::uint64_t>(4096, rest);
    for (;;) {
        auto bytes = ReadAt(offset, window);
        if (!bytes) return std::nullopt;
        if (const auto length = zsf::CurveRecordLength(ByteReader(*bytes), 0)) {
            bytes->resize(*length);
            return bytes;
        }
        if (window == rest) return std::nullopt;
        window = std::min(window * 2, rest);
    }
}

std::uint32_t CZsfFontData::CurveEntry(std::uint16_t code) const {
    return code < curveEntries.size() ? curveEntries[code] : 0;
}

std::uint32_t CZsfFontData::SizeEntry(std::uint16_t code) const {
    return code < sizeEntries.size() ? sizeEntries[code] : 0;
}
