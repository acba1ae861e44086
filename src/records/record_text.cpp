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
namespace {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16 (after its byte-order mark) to UTF-8; unpaired surrogates and an odd last byte become
// U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < bytes.size()) {
            const char32_t low = unit(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
    }
    if (i < bytes.size()) {
        appendUtf8(out, 0xFFFD);
    }
    return out;
}

}  // namespace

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
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

std::string DecodeRecordBytes(std::string_view bytes) {
    if (bytes.size() >= 2) {
        const auto a = static_cast<unsigned char>(bytes[0]);
        const auto b = static_cast<unsigned char>(bytes[1]);
        if ((a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF)) {
            return utf16ToUtf8(bytes.substr(2), a == 0xFE);
        }
    }
    return DecodeExternalText(bytes);
}

std::string CannotOpenMessage(const std::string& path) {
    return "ファイル " + path + " は開けません";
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
    if (!ec && size > kMaxRecordFileBytes) {
        result.error = "ファイル " + path.string() + " は棋譜としては大きすぎます";
        return result;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        result.error = CannotOpenMessage(path.string());
        return result;
    }
    result.lines = SplitLines(DecodeRecordBytes(bytes));
    return result;
}

EncodedRecord EncodeRecordText(const RecordText& lines) {
    EncodedRecord result;
    for (const std::string& line : lines) {
        Cp932Encoding encoded = Utf8ToCp932(line);
        if (!encoded.ok()) {
            result.bytes.clear();
            result.error =
                "'" + encoded.unencodable + "' はShift-JISで表せない文字なので保存できません";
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
    written = written && fsync(fd) == 0;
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
