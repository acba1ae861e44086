// The one record of the game on the board (GameState) and the small shared functions that talk
// about points, stone codes, colours and column letters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_events.h"

namespace kestrow {

constexpr int kGridSize = 26;  // 0..25: playing points 1..N, the rest is border
constexpr int kMinBoardSize = 3;
constexpr int kMaxBoardSize = 25;
constexpr int kMaxMoves = 4000;         // moves are numbered 1..4000
constexpr int kMaxCaptures = 500;       // capture-log entries 1..500
constexpr int kAnswerTableSize = 1001;  // entries 0..1000
constexpr int kMaxRecordLines = 256;    // header and footer lines each
constexpr int kMaxTextBytes = 255;      // stored texts are cut to this many CP932 bytes

// Stone codes follow move parity: code 2 plays the odd moves, code 1 the even ones.
constexpr int kEmpty = 0;
constexpr int kSecondMover = 1;
constexpr int kFirstMover = 2;
constexpr int kEraseRequest = 3;  // never stored in a grid

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

constexpr Point kNoMove{0, 0};
constexpr Point kPassPoint{1, 0};  // in record coordinates

// A 26 x 26 grid indexed [x][y].
using Grid = std::array<std::array<int32_t, kGridSize>, kGridSize>;

struct CaptureEntry {
    int32_t capturingMove = 0;  // 0 marks a free entry
    int32_t x = 0;              // record coordinates of the captured stone
    int32_t y = 0;
    int32_t placingMove = 0;  // the move that had placed it
    friend bool operator==(const CaptureEntry&, const CaptureEntry&) = default;
};

// The texts of the current board that travel with its IG1 record.
struct BoardSettings {
    std::string recordDate;
    std::vector<std::string> headerLines;
    std::vector<std::string> footerLines;
    std::string pictureFile;
    std::string backgroundColour;  // decimal 0x00BBGGRR, or empty for the default
    std::string blackColour;
    std::string whiteColour;
    std::string sendTarget;  // "なし", "Forum", "NIFMail", "InetMail", "Patio" or empty
    std::string sendId;
    std::string sendRoom;
    int textBoardStyle = 0;  // 1..4, 0 when the record has none
    friend bool operator==(const BoardSettings&, const BoardSettings&) = default;
};

// The two colours. The texts "黒" and "白" belong to where colours are read or shown
// (ColourName).
enum class Colour { Black, White };

inline constexpr Colour OtherColour(Colour colour) {
    return colour == Colour::Black ? Colour::White : Colour::Black;
}

// "黒" or "白".
std::string_view ColourName(Colour colour);

struct GameState {
    // The board and its record: the position, the starting position, the moves with the one on
    // the board, handicap, komi, prisoners, the capture log and ko.
    int32_t boardSize = 19;
    Grid board{};
    Grid setupBoard{};
    Grid numberBoard{};
    std::array<Point, kMaxMoves + 1> moves{};
    int32_t currentMove = 0;
    int32_t lastMove = 0;
    int32_t handicap = 0;
    bool blackMovesFirst = true;
    std::string komiText = "0";
    int32_t prisonersBlack = 0;
    int32_t prisonersWhite = 0;
    std::array<CaptureEntry, kMaxCaptures + 1> captureLog{};  // entry 0 unused
    int32_t koMove = -1;
    int32_t koX = 0;
    int32_t koY = 0;
    bool keimaRule = false;

    // Counting: the board with the dead stones taken off, their counts and the result.
    Grid countBoard{};
    std::array<int32_t, 3> deadCount{};  // indexed by stone code 1 and 2
    int32_t boardResult = 0;
    bool countingMode = false;

    // The view: orientation, numbers on the stones, placement mode, keyboard cursor, sound.
    int32_t orientation = 0;
    bool showNumbers = false;
    int32_t placementMode = 0;  // 0 play, 1 black stones, 2 white stones, 3 erase
    int32_t cursorX = 0;
    int32_t cursorY = 0;
    bool soundOn = true;

    // The players: the computer players with Auto's answer table, the outside engine, and the
    // names and IDs of both colours and of "my" and "your" side.
    std::array<Point, kAnswerTableSize> answerTable{};
    bool mimicBlack = false;
    bool autoBlack = false;
    bool autoWhite = false;
    bool externalPlayer = false;
    Colour externalColour = Colour::Black;
    std::string blackName, blackId, whiteName, whiteId;
    std::string myName, myId, yourName, yourId;

    // The link: a real-time or correspondence game is on, and the colour the local user plays
    // (the pressed colour button), if any.
    bool linkedGame = false;
    std::optional<Colour> localColour;

    // The looks and texts that travel with the record.
    BoardSettings settings;

    // What the side panel shows, kept here so that every caller reads the same text.
    std::string moveLabel = "0手まで";
    std::vector<std::string> captureNotes;  // sorted, unique, case-insensitive

    // Where the game reports to the screen and to the link; never null.
    GameEvents* events;
    LinkHandOff* linkHandOff;

    GameState();
    explicit GameState(GameEvents& gameEvents) : GameState() { events = &gameEvents; }
    GameState(GameEvents& gameEvents, LinkHandOff& handOff) : GameState(gameEvents) {
        linkHandOff = &handOff;
    }

    // Prisoner counts together: the number of capture-log entries in use.
    int capturesLogged() const { return prisonersBlack + prisonersWhite; }
    // The stones a colour has taken.
    int32_t& prisoners(Colour colour) {
        return colour == Colour::Black ? prisonersBlack : prisonersWhite;
    }
    int32_t prisoners(Colour colour) const {
        return colour == Colour::Black ? prisonersBlack : prisonersWhite;
    }
    bool onBoard(int x, int y) const {
        return x >= 1 && x <= boardSize && y >= 1 && y <= boardSize;
    }
};

// The game reset before a new game or a loaded record: players, record texts, orientation,
// moves, ko, both boards, prisoners, komi "0", the capture log and the move label.
void ResetGame(GameState& game);

// The colour of the stone of move n (move 0 is the colour before the first mover).
Colour ColourOfMove(const GameState& game, int n);

// (n mod 2) + 1: the stone code of move n.
int StoneCodeOfMove(int n);

// A text as the game stores it: cut to kMaxTextBytes CP932 bytes, never inside a character.
std::string StoredText(std::string_view text);

// Column letter in style "Goban" (I skipped) or "Normal".
std::string ColumnLetter(int column, std::string_view style = "Goban");

// Column of a letter in style "Goban" or "Normal".
int ColumnFromLetter(char letter, std::string_view style = "Goban");

// The stone code of black and of white in this game.
inline int BlackCode(const GameState& game) {
    return game.blackMovesFirst ? kFirstMover : kSecondMover;
}
inline int WhiteCode(const GameState& game) {
    return 3 - BlackCode(game);
}
inline int StoneCode(const GameState& game, Colour colour) {
    return colour == Colour::Black ? BlackCode(game) : WhiteCode(game);
}

}  // namespace kestrow
