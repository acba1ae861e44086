// kestrow-tool's text board subcommands: "textboard" prints the text board of a record's position,
// "parse-textboard" reads a text board from standard input and prints the position it shows.
#include <iostream>
#include <iterator>
#include <memory>

#include "records/record_load.h"
#include "text/cp932.h"
#include "textboard/board_parse.h"
#include "textboard/text_board.h"
#include "tool_common.h"

namespace kestrow::tool {

int RunTextBoard(const Arguments& arguments, Output& output) {
    // Exactly one record path is needed; --style, --move and --orientation are optional.
    if (arguments.positional.size() != 1) {
        return UsageError(output,
                          "使い方: kestrow-tool textboard FILE [--style 1-4] [--move N] "
                          "[--orientation K]");
    }
    const std::string& path = arguments.positional[0];
    std::optional<int> style;
    // An absent --style leaves style empty. A given one must be 1 to 4, so "5" or "x" is a usage
    // error.
    if (const std::optional<std::string> text = arguments.option("--style")) {
        style = ParseNumber(*text);
        if (!style || *style < 1 || *style > 4) {
            return UsageError(output, "--style には 1 から 4 を指定してください: " + *text);
        }
    }
    const std::optional<PositionOptions> position = ParsePositionOptions(arguments, output);
    if (!position) {
        return kExitUsage;
    }
    // Only the extension is checked; this command has no --from, and OpenRecordFile is called
    // without a format.
    if (!RecordFormatOfPath(path)) {
        return UsageError(output, "棋譜の形式が分かりません（拡張子 .IG1 か .SGF）: " + path);
    }
    auto game = std::make_unique<GameState>();
    RecordText text;
    std::vector<std::string> comment;
    if (RecordResult opened = OpenRecordFile(*game, text, comment, path); !opened.ok()) {
        return BadInput(output, opened.error);
    }
    ShowPosition(*game, *position);
    // An explicit style is cast straight to TextBoardStyle. Without one,
    // EffectiveTextBoardStyle(*game, 1) chooses it.
    const TextBoardStyle chosen =
        style ? static_cast<TextBoardStyle>(*style) : EffectiveTextBoardStyle(*game, 1);
    // The board is rendered in full, and ClipboardText joins its lines into the single stdout
    // string.
    output.out = ClipboardText(RenderTextBoard(*game, chosen, {}, RenderMode::Full).lines);
    return kExitOk;
}

namespace {

// The text board in `input` (UTF-8 or CP932 bytes) read onto an empty board of the size.
int ParseTextBoardText(std::string_view input, int boardSize, Output& output) {
    // A fresh game with only boardSize set, so the parsed text board is applied to an empty board
    // of that size.
    auto game = std::make_unique<GameState>();
    game->boardSize = boardSize;
    const ParsedTextBoard parsed = ParseTextBoard(DecodeExternalText(input), boardSize);
    // ApplyTextBoard returns a message on failure and nullopt on success.
    if (const std::optional<std::string> message = ApplyTextBoard(*game, parsed)) {
        std::string line = *message;
        // Only the text before the first '\r' is kept, so "bad row\r\nrest" is reported as "bad
        // row".
        if (const size_t end = line.find('\r'); end != std::string::npos) {
            line.erase(end);
        }
        return BadInput(output, line);
    }
    output.out = PositionText(*game);
    return kExitOk;
}

}  // namespace

int RunParseTextBoard(const Arguments& arguments, Output& output) {
    const std::optional<std::string> sizeText = arguments.option("--size");
    // --size is required and positional arguments are refused, both before standard input is read.
    if (!arguments.positional.empty() || !sizeText) {
        return UsageError(output, "使い方: kestrow-tool parse-textboard --size N < テキスト碁盤");
    }
    const std::optional<int> size = ParseNumber(*sizeText);
    // The size must lie within kMinBoardSize to kMaxBoardSize inclusive.
    if (!size || *size < kMinBoardSize || *size > kMaxBoardSize) {
        return UsageError(output, "--size には 3 から 25 を指定してください: " + *sizeText);
    }
    // Standard input is read to end of file only after the arguments check out, then passed as
    // undecoded bytes.
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    return ParseTextBoardText(input, *size, output);
}

}  // namespace kestrow::tool
