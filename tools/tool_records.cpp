// kestrow-tool's record subcommands: "convert" between IG1, SGF and spectator records, and
// "show" the position of a record at a move as text.
#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/navigation.h"
#include "engine/orientation.h"
#include "records/ig1.h"
#include "records/record_load.h"
#include "tool_common.h"

namespace kestrow::tool {
namespace {

// The input format: "--from" names it, otherwise the file's extension.
std::optional<RecordFormat> inputFormat(const Arguments& arguments, const std::string& path,
                                        Output& output, bool& usageError) {
    // The flag is reset first, so on each path that returns a format the caller sees false.
    usageError = false;
    // An explicit --from wins over the path's extension. The name is lowercased first, so "SGF",
    // "Sgf" and "sgf" all give RecordFormat::Sgf.
    if (const std::optional<std::string> from = arguments.option("--from")) {
        std::string name = *from;
        // Each char goes through unsigned char before std::tolower, because tolower on a negative
        // char value is undefined.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name == "ig1") {
            return RecordFormat::Ig1;
        }
        if (name == "sgf") {
            return RecordFormat::Sgf;
        }
        if (name == "okame") {
            return RecordFormat::Okame;
        }
        // Any other name is a usage error. The message is already written to output here, so
        // callers only return kExitUsage on nullopt.
        usageError = true;
        UsageError(output, "--from には ig1、sgf、okame のどれかを指定してください: " + *from);
        return std::nullopt;
    }
    // Without --from the extension decides. An unrecognised one is a usage error, again written
    // here.
    if (const std::optional<RecordFormat> format = RecordFormatOfPath(path)) {
        return format;
    }
    usageError = true;
    UsageError(output,
               "棋譜の形式が分かりません（拡張子 .IG1 か .SGF、または --from で指定）: " + path);
    return std::nullopt;
}

// Adds the note plus a newline to stderr text. An empty note adds nothing, so callers can pass a
// notice without checking it.
void noteOnStandardError(Output& output, const std::string& note) {
    if (!note.empty()) {
        output.err += note + "\n";
    }
}

}  // namespace

// Exactly two positional arguments are needed, input path then output path.
int RunConvert(const Arguments& arguments, Output& output) {
    if (arguments.positional.size() != 2) {
        return UsageError(output, "使い方: kestrow-tool convert IN OUT [--from ig1|sgf|okame]");
    }
    const std::string& in = arguments.positional[0];
    const std::string& out = arguments.positional[1];
    bool usage = false;
    const std::optional<RecordFormat> from = inputFormat(arguments, in, output, usage);
    // A missing input format has already had its message written inside inputFormat, so only the
    // exit code is returned.
    if (!from) {
        return kExitUsage;
    }
    // The output format comes only from OUT's extension; --from never applies to it.
    const std::optional<RecordFormat> to = RecordFormatOfPath(out);
    if (!to) {
        return UsageError(output, "書き出す形式は拡張子 .IG1 か .SGF で指定してください: " + out);
    }
    // OpenRecordFile fills game, text and comment, and all three are then passed on to
    // RecordFileFormOf to build the output bytes.
    auto game = std::make_unique<GameState>();
    RecordText text;
    std::vector<std::string> comment;
    const RecordResult opened = OpenRecordFile(*game, text, comment, in, from);
    // A failed load reports the loader's error through BadInput and writes no output file.
    if (!opened.ok()) {
        return BadInput(output, opened.error);
    }
    noteOnStandardError(output, opened.notice);
    // Writing IG1 from a game whose starting position Ig1HoldsStartingPosition rejects only adds a
    // warning; the conversion still goes ahead.
    if (*to == RecordFormat::Ig1 && !Ig1HoldsStartingPosition(*game)) {
        noteOnStandardError(
            output, "IG1では置石の配置や先番を表せないため、初期配置は保存されません: " + out);
    }
    const RecordFileForm form = RecordFileFormOf(*game, comment, to, text);
    // form.utf8 marks output written as UTF-8. The note names form.unencodable, the text that
    // triggered it.
    if (form.utf8) {
        noteOnStandardError(
            output,
            "'" + form.unencodable + "' はShift-JISで表せないため、UTF-8で書き出しました: " + out);
    }
    // The bytes go out through WriteFileAtomically, and a write failure is reported the same way
    // as a load failure.
    const RecordResult written = WriteFileAtomically(out, form.bytes);
    return written.ok() ? kExitOk : BadInput(output, written.error);
}

int RunShow(const Arguments& arguments, Output& output) {
    if (arguments.positional.size() != 1) {
        return UsageError(output,
                          "使い方: kestrow-tool show FILE [--move N] [--orientation K] "
                          "[--from ig1|sgf|okame]");
    }
    const std::string& path = arguments.positional[0];
    // Position options are parsed before the format is resolved, so their usage errors are
    // reported first.
    const std::optional<PositionOptions> position = ParsePositionOptions(arguments, output);
    if (!position) {
        return kExitUsage;
    }
    bool usage = false;
    const std::optional<RecordFormat> format = inputFormat(arguments, path, output, usage);
    if (!format) {
        return kExitUsage;
    }
    auto game = std::make_unique<GameState>();
    RecordText text;
    std::vector<std::string> comment;
    const RecordResult opened = OpenRecordFile(*game, text, comment, path, format);
    if (!opened.ok()) {
        return BadInput(output, opened.error);
    }
    noteOnStandardError(output, opened.notice);
    // ShowPosition moves the loaded game to the requested move and orientation before PositionText
    // renders it to stdout.
    ShowPosition(*game, *position);
    output.out = PositionText(*game);
    return kExitOk;
}

}  // namespace kestrow::tool
