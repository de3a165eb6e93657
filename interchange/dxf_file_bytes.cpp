/*
 * Has the caller's function write a DXF through dxflib into a temporary file and returns the
 * content of that file.
 */
#include "interchange/dxf_file_bytes.h"

#include <dxflib/dl_dxf.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "framework/safe_file.h"

namespace interchange {

std::optional<std::vector<std::uint8_t>> DxfFileBytes(
    DL_Codes::version version, const std::function<void(DL_Dxf&, DL_WriterA&)>& write,
    std::string& error) {
    std::string path = (std::filesystem::temp_directory_path() / "zyr-dxf-XXXXXX").string();
    // mkstemp creates the file and replaces the X's inside path itself. The descriptor is not
    // needed, since dxflib opens the file by name.
    const int fd = mkstemp(path.data());
    if (fd < 0) {
        error = "cannot create a temporary file for the DXF";
        return std::nullopt;
    }
    close(fd);
    {
        // The block destroys the writer before the file is read back.
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), version));
        if (!dw) {
            unlink(path.c_str());
            error = "dxflib cannot write the DXF";
            return std::nullopt;
        }
        write(dxf, *dw);
        dw->dxfEOF();
        dw->close();
    }
    std::vector<std::uint8_t> bytes;
    const FileResult read = ReadFileContent(path, bytes);
    // Removed before the result is checked, so a failed read leaves no file behind either.
    unlink(path.c_str());
    if (!read) {
        error = "cannot read the DXF back: " + read.Describe();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace interchange
