/*
 * Maps a destination name to the send panel's layout, turns the panel's fields into one
 * separator-joined record line, and appends that line to the queue file. SendRecordLine builds the
 * line that AppendSendRecord then stores. AppendSendRecord reads the old bytes, adds the record in
 * CP932 (or in UTF-8 when a character will not encode) and writes the whole file back through
 * WriteFileAtomically.
 */
#include "memo/send_queue.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "text/cp932.h"

namespace kestrow {
namespace {

// The limit is counted in CP932 bytes, not UTF-8. SendRecordLine cuts after the separators are
// added, so a record over the limit loses its tail, trailing separators included.
constexpr int kMaxRecordBytes = 255;
constexpr char kSeparator = '\x7F';

// A field as one piece of a line: line ends and the separator byte become spaces.
std::string FieldText(std::string_view text) {
    std::string field(text);
    for (char& c : field) {
        // Replacing keeps the field's length, and no field can end the record line or fake a field
        // boundary. For example, "a\r\nb" becomes "a  b".
        if (c == '\r' || c == '\n' || c == kSeparator) {
            c = ' ';
        }
    }
    return field;
}

}  // namespace

// Matches are exact and case-sensitive only: "forum" or "Forum " gives nullopt. The values follow
// DestinationLayout's order, and "InetMail" uses second width 0, which the panel reads as leaving
// that width unchanged.
std::optional<DestinationLayout> LayoutOfDestination(std::string_view destination) {
    if (destination == "Forum") {
        return DestinationLayout{"フォーラム名", "会議室名", "レス№", 73, 57, true, true};
    }
    if (destination == "NIFMail") {
        return DestinationLayout{"送り先のＩＤ", "あなたのハンドル名", "", 73, 113, true, false};
    }
    if (destination == "InetMail") {
        return DestinationLayout{"送り先のADDRESS", "", "", 193, 0, false, false};
    }
    if (destination == "Patio") {
        return DestinationLayout{"PATIOのID", "パスワード", "レス№", 73, 57, true, true};
    }
    return std::nullopt;
}

std::string ToSingleBytes(std::string_view text) {
    std::u32string points = Utf8ToCodePoints(text);
    for (char32_t& c : points) {
        // U+FF01..U+FF5E sit at a fixed offset from '!'..'~'. So U+FF21 (Ａ) minus U+FF01 plus 0x21
        // gives 0x41, 'A'. The ideographic space U+3000 lies outside that range and is handled on
        // its own.
        if (c >= U'\uFF01' && c <= U'\uFF5E') {
            c = c - U'\uFF01' + U'!';
        } else if (c == U'\u3000') {
            c = U' ';
        }
    }
    return CodePointsToUtf8(points);
}

std::string SendRecordLine(const SendFields& fields) {
    // A "NIFMail" second field is kept as typed, while every other destination's second field is
    // converted like the first and third. Title and message path are never converted.
    const std::string second =
        fields.destination == "NIFMail" ? fields.second : ToSingleBytes(fields.second);
    std::string line;
    for (const std::string& field :
         {fields.destination, ToSingleBytes(fields.first), second, ToSingleBytes(fields.third),
          fields.title, fields.messageFile}) {
        line += FieldText(field);
        line += kSeparator;
    }
    return CutToCp932Bytes(line, kMaxRecordBytes);
}

RecordResult AppendSendRecord(const std::filesystem::path& queueFile, std::string_view recordLine,
                              std::string* unencodable) {
    std::string bytes;
    std::error_code error;
    // The error_code overloads do not throw. An existing non-regular path and a failed existence
    // check both return the cannot-open message.
    if (std::filesystem::exists(queueFile, error)) {
        if (!std::filesystem::is_regular_file(queueFile, error)) {
            return {CannotOpenMessage(queueFile.string())};
        }
        std::ifstream in(queueFile, std::ios::binary);
        if (in) {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // An unopened stream or a read error stops the append, so a partly read file is never
        // written back with its tail lost.
        if (!in || in.bad()) {
            return {CannotOpenMessage(queueFile.string())};
        }
        // A last line without a line end gets CRLF first, so the new record starts on its own
        // line. An empty file gets nothing added.
        if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') {
            bytes += "\r\n";
        }
    } else if (error) {
        return {CannotOpenMessage(queueFile.string())};
    }
    const Cp932Encoding encoded = Utf8ToCp932(recordLine);
    if (!encoded.ok() && unencodable != nullptr) {
        *unencodable = encoded.unencodable;
    }
    // When encoding fails, the UTF-8 text itself is written, so the record is still queued.
    // `unencodable` is left untouched when it is null or when encoding succeeds.
    bytes += encoded.ok() ? encoded.bytes : std::string(recordLine);
    bytes += "\r\n";
    if (queueFile.has_parent_path()) {
        // Directories are created only after all reading, so each early return above leaves the
        // disk untouched.
        std::filesystem::create_directories(queueFile.parent_path(), error);
    }
    return WriteFileAtomically(queueFile, bytes);
}

}  // namespace kestrow
