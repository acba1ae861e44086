// What every kestrow-tool subcommand shares: its arguments, the output it collects (printed
// only when it has finished) and the exit codes with their one-line messages.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/game_state.h"

namespace kestrow::tool {

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;  // one Japanese line on standard error
constexpr int kExitUsage = 2;

// Standard output and standard error of a subcommand, written out by the dispatch at the end
// so that nothing half-done reaches a script.
struct Output {
    std::string out;
    std::string err;
};

// The arguments after the subcommand's name: positional ones in order, "--name value" options
// and the flags that stand alone.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::set<std::string> flags;

    std::optional<std::string> option(const std::string& name) const;
    bool flag(const std::string& name) const { return flags.count(name) > 0; }
};

// Options that take no value.
inline const std::set<std::string> kFlagOptions = {"--numbers", "--board"};

// Splits the raw arguments; nullopt (and a message in `output`) for an option not in `known`,
// an option given twice, or an option without its value. A word of `known` without "--" ("-o")
// is an option too.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& raw,
                                        const std::set<std::string>& known, Output& output);

// Sets the error line and returns the exit code.
int BadInput(Output& output, const std::string& message);
int UsageError(Output& output, const std::string& message);

// A whole decimal number (digits with at most a leading "-"), or nullopt.
std::optional<int> ParseNumber(const std::string& text);

// The position options of the subcommands that show a record at a move: "--move N" (0 or more,
// the last move when absent) and "--orientation K" (0..7, the recorded one when absent).
struct PositionOptions {
    std::optional<int> move;
    std::optional<int> orientation;
};

// Reads the two options; nullopt (and a usage message in `output`) for a bad value.
std::optional<PositionOptions> ParsePositionOptions(const Arguments& arguments, Output& output);

// Goes to the move and turns the view as the options say, with the board's own commands.
void ShowPosition(GameState& game, const PositionOptions& options);

// The position as "show" prints it: the move label, "prisoners B W", then a line per row of
// '.', 'X' (black) and 'O' (white), top row first.
std::string PositionText(const GameState& game);

// The signature of every subcommand.
using Subcommand = int(const Arguments& arguments, Output& output);

}  // namespace kestrow::tool
