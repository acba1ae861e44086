/*
 * Shared helpers for kestrow-tool subcommands. ParseArguments splits the words after a
 * subcommand's name into positional words, valued options and flags. ParsePositionOptions then
 * checks --move and --orientation in that result. ShowPosition moves a GameState to the chosen
 * move and orientation through the board's own commands, and PositionText renders the state as
 * "show" prints it. Errors never print directly: they fill Output.err and return an exit code, so
 * the dispatch decides when anything is written.
 */
#include "tool_common.h"

#include "engine/navigation.h"
#include "engine/orientation.h"
#include "text/forms.h"

namespace kestrow::tool {

std::optional<std::string> Arguments::option(const std::string& name) const {
    const auto found = options.find(name);
    // Returns a copy of the value, or nullopt when the option was absent.
    return found == options.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<Arguments> ParseArguments(const std::vector<std::string>& raw,
                                        const std::set<std::string>& known, Output& output) {
    Arguments arguments;
    for (size_t i = 0; i < raw.size(); ++i) {
        const std::string& word = raw[i];
        // A word needs at least three characters to count as a long option, so "--" and "-" alone
        // are positional. A short word such as "-o" is an option only when it is listed in known.
        const bool longOption = word.size() >= 3 && word.compare(0, 2, "--") == 0;
        if (!longOption && known.count(word) == 0) {
            arguments.positional.push_back(word);
            continue;
        }
        if (known.count(word) == 0) {
            UsageError(output, "知らないオプションです: " + word);
            return std::nullopt;
        }
        // A word is a flag only if it is both in known and in kFlagOptions.
        if (kFlagOptions.count(word) > 0) {
            if (!arguments.flags.insert(word).second) {
                UsageError(output, "オプション " + word + " が二度指定されています");
                return std::nullopt;
            }
            continue;
        }
        if (i + 1 >= raw.size()) {
            UsageError(output, "オプション " + word + " に値がありません");
            return std::nullopt;
        }
        // The next word is always taken as the value, even if it starts with "--". For example,
        // "--move --orientation" stores "--orientation" as the move text. A repeat such as "--move
        // 3 --move 4" is rejected.
        if (!arguments.options.emplace(word, raw[i + 1]).second) {
            UsageError(output, "オプション " + word + " が二度指定されています");
            return std::nullopt;
        }
        ++i;
    }
    return arguments;
}

int BadInput(Output& output, const std::string& message) {
    output.err = message + "\n";
    return kExitBadInput;
}

int UsageError(Output& output, const std::string& message) {
    output.err = message + "\n";
    return kExitUsage;
}

std::optional<int> ParseNumber(const std::string& text) {
    if (!IsIntegerText(text)) {
        return std::nullopt;
    }
    // Only text that IsIntegerText accepts reaches IntOrDefault, so the default of 0 is never what
    // marks a bad number.
    return IntOrDefault(text, 0);
}

std::optional<PositionOptions> ParsePositionOptions(const Arguments& arguments, Output& output) {
    PositionOptions options;
    if (const std::optional<std::string> text = arguments.option("--move")) {
        options.move = ParseNumber(*text);
        // Move 0 is accepted; only negative numbers and non-numbers are rejected.
        if (!options.move || *options.move < 0) {
            UsageError(output, "--move には 0 以上の手数を指定してください: " + *text);
            return std::nullopt;
        }
    }
    if (const std::optional<std::string> text = arguments.option("--orientation")) {
        options.orientation = ParseNumber(*text);
        if (!options.orientation || *options.orientation < 0 || *options.orientation > 7) {
            UsageError(output, "--orientation には 0 から 7 を指定してください: " + *text);
            return std::nullopt;
        }
    }
    return options;
}

void ShowPosition(GameState& game, const PositionOptions& options) {
    // Without --move, the position goes to the last move. Otherwise it steps by the difference;
    // for example, from move 30 to 12 it calls StepBack(game, 18).
    if (!options.move) {
        GoToLast(game);
    } else if (*options.move < game.currentMove) {
        StepBack(game, game.currentMove - *options.move);
    } else {
        StepForward(game, *options.move - game.currentMove);
    }
    if (options.orientation) {
        const int k = *options.orientation;
        // Restore comes first, so the result depends only on k and not on the recorded view. An
        // odd k mirrors, then k/2 right turns follow; for example, k = 5 gives a mirror and then
        // two Right90 turns.
        ApplyOrientationCommand(game, OrientationCommand::Restore);
        if (k % 2 != 0) {
            ApplyOrientationCommand(game, OrientationCommand::MirrorLeftRight);
        }
        for (int i = 0; i < k / 2; ++i) {
            ApplyOrientationCommand(game, OrientationCommand::Right90);
        }
    }
}

std::string PositionText(const GameState& game) {
    std::string text = MoveLabelText(game) + "\nprisoners " + std::to_string(game.prisonersBlack) +
                       " " + std::to_string(game.prisonersWhite) + "\n";
    // Each cell whose code is neither empty nor black's code prints as 'O'. The loop runs y outer
    // and x inner, so each text line is one row, starting at y = 1.
    const int black = BlackCode(game);
    for (int y = 1; y <= game.boardSize; ++y) {
        for (int x = 1; x <= game.boardSize; ++x) {
            const int code = game.board[x][y];
            text += code == kEmpty ? '.' : code == black ? 'X' : 'O';
        }
        text += '\n';
    }
    return text;
}

}  // namespace kestrow::tool
