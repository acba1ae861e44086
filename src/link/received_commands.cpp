#include "link/received_commands.h"

#include <string_view>

#include "engine/navigation.h"
#include "engine/orientation.h"
#include "engine/session.h"
#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {
namespace {

// Characters `first`..`last` (1-based, code points) of a line; fewer when the line is shorter.
std::string characters(const std::string& line, size_t first, size_t last = std::u32string::npos) {
    // Counts code points, not bytes, so a multibyte character counts as one. When `first` lies
    // past the end, the result is empty.
    const std::u32string points = Utf8ToCodePoints(line);
    if (first > points.size()) {
        return {};
    }
    const size_t count = last == std::u32string::npos ? std::u32string::npos : last - first + 1;
    return CodePointsToUtf8(std::u32string_view(points).substr(first - 1, count));
}

// Line `index` (1-based) of the poke, or empty when the poke is shorter.
const std::string& lineOf(const std::vector<std::string>& lines, size_t index) {
    static const std::string empty;
    // Lets a short poke reach ParseIntStrict with empty text instead of indexing past the end of
    // the lines.
    return index <= lines.size() ? lines[index - 1] : empty;
}

void receiveSpectatorChunk(const std::vector<std::string>& lines, LinkHost& host) {
    // "OkameStart" drops the earlier chunks before adding its own, so a new record never mixes
    // with an old one.
    if (lines[0] == "OkameStart") {
        host.startSpectatorRecord();
    }
    const std::string& chunk = lines[1];
    host.addSpectatorChunk(chunk);
    // A chunk ending in "-" is the last one, and only then is the record loaded.
    if (!chunk.empty() && chunk.back() == '-') {
        host.loadSpectatorRecord();
    }
}

void receivePartnerMove(const std::vector<std::string>& lines, LinkHost& host) {
    const int x = ParseIntStrict(lineOf(lines, 2));
    const int y = ParseIntStrict(lineOf(lines, 3));
    const int move = ParseIntStrict(lineOf(lines, 4));
    // Move numbers are accepted in 1..kMaxMoves; others end the poke without a word.
    if (move < 1 || move > kMaxMoves) {
        return;
    }
    host.partnerMove({x, y}, move, lineOf(lines, 5));
}

// Any other command is the engine's answer: line 1 its move as a letter and two digits ("Q04"),
// line 2 the move number it was handed.
void receiveEngineMove(const std::vector<std::string>& lines, LinkHost& host) {
    // Example: "Q04" gives x from the letter Q through ColumnFromLetter and y from characters 2 to
    // 3, "04", that is 4.
    const std::string& point = lines[0];
    const int x = point.empty() ? 0 : ColumnFromLetter(point[0], "Goban");
    const int y = ParseIntStrict(characters(point, 2, 3));
    const int moveBefore = ParseIntStrict(lines[1]);
    // The handed move number must lie in 0..kMaxMoves-1, leaving room for the engine's move after
    // it.
    if (moveBefore < 0 || moveBefore >= kMaxMoves) {
        return;
    }
    host.engineMove({x, y}, moveBefore);
}

void dispatch(const std::vector<std::string>& lines, LinkHost& host) {
    // lines[1] is always there, because DispatchReceivedPoke drops pokes of fewer than two lines.
    const std::string& command = lines[0];
    if (command == "Open") {
        host.partnerRequestedOpen();
    } else if (command == "WhoAll") {
        std::vector<LinkMember> members;
        for (size_t i = 1; i < lines.size(); ++i) {
            members.push_back(MemberOfLine(lines[i]));
        }
        host.replaceMembers(members);
    } else if (command == "Edit10") {
        // Only "1" paints the label red; any other text restores its normal colour.
        host.setMoveLabelAlert(lines[1] == "1");
    } else if (command == "RTIn") {
        host.setRealTimeRoom(ParseIntStrict(lines[1]) != 0);
    } else if (command == "Who") {
        host.addMember(MemberOfLine(lines[1]));
    } else if (command == "NifID") {
        host.setMyId(lines[1]);
    } else if (command.find("Okame") != std::string::npos) {
        receiveSpectatorChunk(lines, host);
    } else if (command == "投了") {
        host.partnerResigned();
    } else if (command == "Logkame") {
        const int handicap = ParseIntStrict(lines[1]);
        // A handicap outside 0..9 is ignored without a word.
        if (handicap >= 0 && handicap <= 9) {
            host.setLogHandicap(handicap);
        }
    } else if (command == "Data") {
        receivePartnerMove(lines, host);
    } else {
        receiveEngineMove(lines, host);
    }
}

}  // namespace

LinkMember MemberOfLine(const std::string& line) {
    return {characters(line, 1, 8), characters(line, 10)};
}

void DispatchReceivedPoke(const std::vector<std::string>& lines, LinkHost& host) {
    if (lines.size() < 2) {
        return;
    }
    // This runs before dispatch, so the label turns red even when the rest of the poke then fails.
    if (lines[0].find("Connect") != std::string::npos) {
        host.setMoveLabelAlert(true);
    }
    try {
        dispatch(lines, host);
    } catch (const ConversionError& error) {
        host.showError(error.what());
    }
}

bool PlayReceivedMove(GameState& game, Point record, int moveBefore) {
    // The pass point is accepted even though it lies off the board; other points must be on it.
    // The record point is turned into view coordinates before MakeMove.
    if (record != kPassPoint && !game.onBoard(record.x, record.y)) {
        return false;
    }
    const bool played =
        MakeMove(game, RecordToView(game, record), moveBefore, MoveSource::Other).played();
    // The capture notes are refreshed even when the move was refused.
    RefreshCaptureNotes(game);
    return played;
}

}  // namespace kestrow
