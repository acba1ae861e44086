// A tiny deterministic GTP engine for the bridge's tests. It keeps a board with captures and the
// simple ko, logs every command it receives, and answers genmove from a script of tokens:
// a vertex, "pass", "resign", "ko" (the forbidden ko point), "occupied" (a point with a stone),
// "garbage" (a line that is not GTP), "say:TEXT" (TEXT as the reply), "die" (exit without a reply),
// "sleep" (answer after 3 s). When the script is used up it plays the first empty legal point from
// the top left. After each genmove the log gets the board as "board ROWS".
// Options: --log FILE, --max-size N, --script TOKENS (comma-separated), --script-once
// MARKER (the script applies only while MARKER does not exist).
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Board arrays hold kMaxSize + 2 entries per side, so 1-based indices up to kMaxSize fit with a
// spare border entry.
constexpr int kMaxSize = 25;
// Columns skip I, as GTP vertices do. Column c is the letter at index c - 1, so on a 9×9 board "J"
// is column 9.
constexpr char kColumns[] = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

using Board = std::array<std::array<char, kMaxSize + 2>, kMaxSize + 2>;  // [col][row], 1-based

struct Vertex {
    int col = 0;
    int row = 0;  // GTP rows, 1 at the bottom
    bool operator==(const Vertex&) const = default;
};

// Board state plus undo history and the genmove script. Every successful play pushes the board and
// ko from before the move onto history, so undo restores both together.
struct Engine {
    int size = 19;
    int maxSize = kMaxSize;
    Board board{};
    // The point the next mover may not take. It is reset by every successful play and set again
    // only by a single-stone capture.
    std::optional<Vertex> ko;
    std::vector<std::pair<Board, std::optional<Vertex>>> history;
    std::vector<std::string> script;
    // Index of the next script token. Every genmove consumes one until the script runs out.
    size_t nextToken = 0;

    bool onBoard(Vertex v) const {
        return v.col >= 1 && v.col <= size && v.row >= 1 && v.row <= size;
    }
    char& at(Vertex v) { return board[static_cast<size_t>(v.col)][static_cast<size_t>(v.row)]; }

    // Flood-fills the same-colour group from start and appends its stones to group. Empty
    // neighbours are marked seen too, so each liberty counts once. A lone stone in a corner gives
    // 2.
    int liberties(Vertex start, std::vector<Vertex>& group) {
        const char colour = at(start);
        std::array<std::array<bool, kMaxSize + 2>, kMaxSize + 2> seen{};
        std::vector<Vertex> stack{start};
        seen[static_cast<size_t>(start.col)][static_cast<size_t>(start.row)] = true;
        int count = 0;
        while (!stack.empty()) {
            const Vertex v = stack.back();
            stack.pop_back();
            group.push_back(v);
            for (const Vertex d : {Vertex{0, 1}, Vertex{0, -1}, Vertex{1, 0}, Vertex{-1, 0}}) {
                const Vertex n{v.col + d.col, v.row + d.row};
                if (!onBoard(n) || seen[static_cast<size_t>(n.col)][static_cast<size_t>(n.row)]) {
                    continue;
                }
                seen[static_cast<size_t>(n.col)][static_cast<size_t>(n.row)] = true;
                if (at(n) == 0) {
                    ++count;
                } else if (at(n) == colour) {
                    stack.push_back(n);
                }
            }
        }
        return count;
    }

    // Plays a stone; false (and nothing changed) when it is occupied, the ko point or suicide.
    bool play(char colour, Vertex v) {
        // Rejects an off-board, occupied or ko point before anything changes, so a refused move
        // leaves no trace.
        if (!onBoard(v) || at(v) != 0 || (ko && *ko == v)) {
            return false;
        }
        // The snapshot serves twice: it is restored if the move turns out to be suicide, and it is
        // stored in history for undo.
        const Board before = board;
        const std::optional<Vertex> koBefore = ko;
        at(v) = colour;
        std::vector<Vertex> captured;
        for (const Vertex d : {Vertex{0, 1}, Vertex{0, -1}, Vertex{1, 0}, Vertex{-1, 0}}) {
            const Vertex n{v.col + d.col, v.row + d.row};
            std::vector<Vertex> group;
            // Only opponent groups left without a liberty are removed. A group touching the new
            // stone from two sides is removed on the first side; on the second its point is
            // already empty, so it is skipped.
            if (onBoard(n) && at(n) != 0 && at(n) != colour && liberties(n, group) == 0) {
                for (const Vertex g : group) {
                    at(g) = 0;
                    captured.push_back(g);
                }
            }
        }
        std::vector<Vertex> own;
        // Suicide is judged after captures, so a move that captures is never refused as suicide.
        // Restoring the board suffices because ko has not been touched yet.
        if (liberties(v, own) == 0) {
            board = before;
            return false;
        }
        ko.reset();
        // Simple ko: exactly one stone captured, the new stone stands alone, and its one liberty
        // is the point just emptied. own.size() is read before the second liberties call appends
        // to own.
        if (captured.size() == 1 && own.size() == 1 && liberties(v, own) == 1) {
            ko = captured.front();
        }
        history.emplace_back(before, koBefore);
        return true;
    }

    // Uses play as the legality test and then restores board, ko and history, so it only probes.
    // It scans rows from the top and columns from the left.
    std::optional<Vertex> firstLegal(char colour) {
        for (int row = size; row >= 1; --row) {
            for (int col = 1; col <= size; ++col) {
                const Board saved = board;
                const std::optional<Vertex> savedKo = ko;
                const size_t depth = history.size();
                if (play(colour, {col, row})) {
                    board = saved;
                    ko = savedKo;
                    history.resize(depth);
                    return Vertex{col, row};
                }
            }
        }
        return std::nullopt;
    }
};

std::string VertexText(Vertex v) {
    return std::string(1, kColumns[v.col - 1]) + std::to_string(v.row);
}

// The letter is case-insensitive and atoi reads the rest. "pass" maps to column P with row
// atoi("ass") = 0, so it is refused. Letters beyond the board size are refused as well.
std::optional<Vertex> ReadVertex(std::string text, int size) {
    if (text.size() < 2) {
        return std::nullopt;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    const std::string columns(kColumns);
    const size_t col = columns.find(letter);
    const int row = std::atoi(text.c_str() + 1);
    if (col == std::string::npos || static_cast<int>(col) >= size || row < 1 || row > size) {
        return std::nullopt;
    }
    return Vertex{static_cast<int>(col) + 1, row};
}

// The board from the top row down, each row from the left: '.', 'X' black, 'O' white.
std::string BoardText(Engine& engine) {
    std::string text;
    for (int row = engine.size; row >= 1; --row) {
        for (int col = 1; col <= engine.size; ++col) {
            const char stone = engine.at({col, row});
            text += stone == 'b' ? 'X' : stone == 'w' ? 'O' : '.';
        }
    }
    return text;
}

// A GTP success reply ends with a blank line, which marks the end of the answer for the reader.
void Reply(const std::string& text) {
    std::cout << "= " << text << "\n\n" << std::flush;
}

void Fail(const std::string& text) {
    std::cout << "? " << text << "\n\n" << std::flush;
}

// A token is consumed even when it falls through. "sleep" waits and then plays normally. "ko" with
// no ko, "occupied" on an empty board and unreadable tokens all reach the first-legal-point move.
std::string Genmove(Engine& engine, char colour) {
    const std::string token =
        engine.nextToken < engine.script.size() ? engine.script[engine.nextToken++] : "";
    if (token == "pass" || token == "resign") {
        return token;
    }
    if (token.starts_with("say:")) {
        return token.substr(4);
    }
    if (token == "garbage") {
        std::cout << "thinking very hard about it\n\n" << std::flush;
        // The empty result tells main to send no reply, so only the non-GTP line reaches the
        // bridge.
        return {};
    }
    if (token == "die") {
        // Exit code 3 with no reply at all.
        std::exit(3);
    }
    if (token == "sleep") {
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    // Answers the bridge must refuse; they count as moves for undo.
    if (token == "ko" && engine.ko) {
        // Pushes the current board without changing it, so an undo after this answer pops one
        // entry and leaves the stones as they are.
        engine.history.emplace_back(engine.board, engine.ko);
        return VertexText(*engine.ko);
    }
    if (token == "occupied") {
        for (int row = engine.size; row >= 1; --row) {
            for (int col = 1; col <= engine.size; ++col) {
                if (engine.at({col, row}) != 0) {
                    engine.history.emplace_back(engine.board, engine.ko);
                    return VertexText({col, row});
                }
            }
        }
    }
    if (const std::optional<Vertex> scripted = ReadVertex(token, engine.size)) {
        // The scripted vertex is answered whether or not play accepts it. A refused one leaves
        // board and history unchanged.
        engine.play(colour, *scripted);
        return VertexText(*scripted);
    }
    const std::optional<Vertex> move = engine.firstLegal(colour);
    if (!move) {
        // No legal point left for this colour.
        return "pass";
    }
    engine.play(colour, *move);
    return VertexText(*move);
}

}  // namespace

int main(int argc, char** argv) {
    Engine engine;
    std::ofstream log;
    std::string scriptOnce;
    // Options are read in name-value pairs. An unknown name is skipped together with its value,
    // and a final name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--log") {
            log.open(argv[i + 1], std::ios::app);
        } else if (option == "--max-size") {
            engine.maxSize = std::atoi(argv[i + 1]);
        } else if (option == "--script-once") {
            scriptOnce = argv[i + 1];
        } else if (option == "--script") {
            std::stringstream tokens(argv[i + 1]);
            for (std::string token; std::getline(tokens, token, ',');) {
                engine.script.push_back(token);
            }
        }
    }
    // The script of the first process only: a restarted engine plays by default.
    if (!scriptOnce.empty()) {
        // An existing marker means an earlier process used the script. Otherwise the marker is
        // created so that a restart with the same marker plays by default.
        if (std::ifstream(scriptOnce).good()) {
            engine.script.clear();
        } else {
            std::ofstream{scriptOnce} << "used\n";
        }
    }
    for (std::string line; std::getline(std::cin, line);) {
        // Strips the CR that CR LF senders leave after getline.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (log.is_open()) {
            // Each line is logged before it is handled, so the log also holds refused commands and
            // quit.
            log << line << std::endl;
        }
        std::stringstream words(line);
        std::string command;
        std::string argument;
        std::string vertex;
        words >> command >> argument >> vertex;
        if (command == "quit") {
            Reply("");
            return 0;
        }
        if (command == "boardsize") {
            const int size = std::atoi(argument.c_str());
            // Only sizes from 2 to maxSize are accepted. Changing the size does not clear the
            // stones.
            if (size < 2 || size > engine.maxSize) {
                Fail("unacceptable size");
                continue;
            }
            engine.size = size;
            Reply("");
        } else if (command == "clear_board") {
            engine.board = {};
            engine.ko.reset();
            engine.history.clear();
            Reply("");
        } else if (command == "play") {
            const std::optional<Vertex> v = ReadVertex(vertex, engine.size);
            // Any colour word other than b or B is taken as white.
            const char colour = argument == "b" || argument == "B" ? 'b' : 'w';
            if (!v || !engine.play(colour, *v)) {
                Fail("illegal move");
                continue;
            }
            Reply("");
        } else if (command == "genmove") {
            const std::string move =
                Genmove(engine, argument == "b" || argument == "B" ? 'b' : 'w');
            if (log.is_open()) {
                // The board is logged after every genmove, including one whose answer is garbage
                // or refused.
                log << "board " << BoardText(engine) << std::endl;
            }
            // An empty move means Genmove already wrote its own output and no GTP reply follows.
            if (!move.empty()) {
                Reply(move);
            }
        } else if (command == "undo") {
            // The history holds one entry per accepted play and per refused-answer genmove, so
            // undo steps back through both.
            if (engine.history.empty()) {
                Fail("cannot undo");
                continue;
            }
            engine.board = engine.history.back().first;
            engine.ko = engine.history.back().second;
            engine.history.pop_back();
            Reply("");
        } else if (command == "komi" || command == "protocol_version" || command == "name") {
            // komi is accepted and ignored.
            Reply(command == "name" ? "scripted" : command == "protocol_version" ? "2" : "");
        } else {
            Fail("unknown command");
        }
    }
    return 0;
}
