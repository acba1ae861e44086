/*
 * Moves record text between files and lines: ReadRecordFile decodes a file's bytes and splits them
 * into lines, while saving encodes lines to CP932 with CR LF (EncodeRecordText) and then replaces
 * the file through a temporary one (WriteFileAtomically), the two steps that WriteRecordFile
 * chains. Failures come back as one-line Japanese messages rather than exceptions.
 */
#include "records/record_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "text/cp932.h"

namespace kestrow {
RecordText SplitLines(std::string_view text) {
    RecordText lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one line end, so "a\r\nb" gives "a","b", while "a\r\r" gives "a","" as
        // two lone CRs.
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Text after the last line end becomes the final line; "a\n" gives only "a", with no empty
    // line after it.
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

std::string CannotOpenMessage(const std::string& path) {
    return "ファイル " + path + " は開けません";
}

std::string Cp932CannotHoldMessage(const std::string& character) {
    return "'" + character + "' はShift-JISで表せない文字なので保存できません";
}

std::string CannotCreateMessage(const std::string& path) {
    return "ファイル " + path + " を作成できません";
}

RecordFile ReadRecordFile(const std::filesystem::path& path) {
    RecordFile result;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        result.error = CannotOpenMessage(path.string());
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = CannotOpenMessage(path.string());
        return result;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // When the size cannot be found, the file is still read; only a known size over the limit is
    // refused.
    if (!ec && size > kMaxRecordFileBytes) {
        result.error = "ファイル " + path.string() + " は棋譜としては大きすぎます";
        return result;
    }
    result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching end of file sets only eof and fail, so bad() picks out a real read error.
    if (in.bad()) {
        result.error = CannotOpenMessage(path.string());
        return result;
    }
    result.lines = SplitLines(DecodeExternalText(result.bytes));
    return result;
}

EncodedRecord EncodeRecordText(const RecordText& lines) {
    EncodedRecord result;
    for (const std::string& line : lines) {
        Cp932Encoding encoded = Utf8ToCp932(line);
        if (!encoded.ok()) {
            // Bytes already encoded are dropped, so a caller never receives a partial encoding.
            result.bytes.clear();
            result.unencodable = encoded.unencodable;
            result.error = Cp932CannotHoldMessage(encoded.unencodable);
            return result;
        }
        result.bytes += encoded.bytes;
        result.bytes += "\r\n";
    }
    return result;
}

RecordResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string failure = CannotCreateMessage(path.string());
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    // The hidden temporary sits in the target's folder so that the final rename stays on one
    // filesystem; mkstemp replaces the XXXXXX in place.
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return {failure};
    }
    // The new file gets the old one's permissions, or the usual ones for a new file.
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) {
        fchmod(fd, old.st_mode & 07777);
    } else {
        // The umask can only be read by setting it, so it is set to 0 and restored at once.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    bool written = true;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            written = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // The data is flushed to disk before the rename makes the name point at it.
    written = written && fsync(fd) == 0;
    // close runs first so that the descriptor is closed even after a failed write or fsync.
    written = close(fd) == 0 && written;
    if (!written || std::rename(pattern.c_str(), path.c_str()) != 0) {
        std::remove(pattern.c_str());
        return {failure};
    }
    return {};
}

RecordResult WriteRecordFile(const std::filesystem::path& path, const RecordText& lines) {
    const EncodedRecord encoded = EncodeRecordText(lines);
    if (!encoded.error.empty()) {
        return {encoded.error};
    }
    return WriteFileAtomically(path, encoded.bytes);
}

}  // namespace kestrow
