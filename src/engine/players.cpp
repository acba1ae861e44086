#include "engine/players.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "engine/counting.h"
#include "engine/orientation.h"
#include "engine/placement.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char p, char q) {
        return std::tolower(static_cast<unsigned char>(p)) ==
               std::tolower(static_cast<unsigned char>(q));
    });
}

// The colour the local user plays follows the pressed colour button.
void takeLocalColour(GameState& game, const PlayerPanel& panel) {
    game.localColour = panel.blackPressed ? "黒" : panel.whitePressed ? "白" : "";
}

// The ko point named to the outside engine: the point of the stone just taken in a ko, or empty.
std::string koPointText(const GameState& game, int move) {
    return move == game.koMove ? ColumnLetter(game.koX, "Goban") + std::to_string(game.koY) : "";
}

void answerOnce(GameState& game, int m, bool localInput) {
    const std::string colour = ColourOfMove(game, m);
    const Point view = RecordToView(game, game.moves[m]);
    if (game.linkedGame && localInput && colour == game.localColour) {
        game.events->sendMoveToPartner(m);
    } else if (game.mimicBlack && colour == "白") {
        MimicAnswer(game, view);
    } else if (game.autoBlack && colour == "白") {
        AutoAnswer(game, view);
    } else if (game.autoWhite && colour == "黒") {
        AutoAnswer(game, view);
    } else if (game.externalPlayer && colour != game.externalColour) {
        game.events->handToExternalPlayer(m, koPointText(game, m));
    }
}

// The answers still to make while one is being made, for the game making it.
struct PendingAnswers {
    GameState* game = nullptr;
    std::deque<std::pair<int, bool>> moves;
};

PendingAnswers& pendingAnswers() {
    static PendingAnswers pending;
    return pending;
}

// The view point of the move on the board, which a computer player chosen now answers.
Point lastMoveView(const GameState& game) {
    return RecordToView(game, game.moves[game.currentMove]);
}

void playMimicOpening(GameState& game) {
    if (!PlayMove(game, MimicOpeningPoint(game.boardSize), game.currentMove, false)) {
        game.events->showMessage("投了です。");
    }
}

}  // namespace

bool AddPlayerName(PlayerPanel& panel, const std::string& name, const std::string& id) {
    if (name.empty()) {
        return false;
    }
    for (const std::string& known : panel.names) {
        if (sameIgnoringCase(known, name)) {
            return false;
        }
    }
    panel.names.push_back(name);
    panel.ids.resize(panel.names.size() - 1);
    panel.ids.push_back(id);
    return true;
}

std::string PlayerIdOf(const PlayerPanel& panel, int index) {
    if (index >= 0 && static_cast<size_t>(index) < panel.ids.size()) {
        return panel.ids[static_cast<size_t>(index)];
    }
    return "";
}

void SelectPlayer(GameState& game, PlayerPanel& panel, std::string_view side,
                  const std::string& text, int index) {
    if (index < 0 || static_cast<size_t>(index) >= panel.names.size()) {
        // A typed name takes the ID of the item it spells, if any.
        const auto it = std::find(panel.names.begin(), panel.names.end(), text);
        index = it == panel.names.end() ? -1 : static_cast<int>(it - panel.names.begin());
    }
    const std::string name = CutToCp932Bytes(text, kMaxTextBytes);
    const std::string id = CutToCp932Bytes(PlayerIdOf(panel, index), kMaxTextBytes);
    if (side == "黒") {
        panel.blackNameBox = name;
        game.blackName = name;
        game.blackId = id;
    } else if (side == "白") {
        panel.whiteNameBox = name;
        game.whiteName = name;
        game.whiteId = id;
    } else {
        return;
    }
    ReconsiderPlayers(game, panel, side);
}

void ClearPlayModes(GameState& game, std::string_view side) {
    if (game.countingMode) {
        StopCounting(game);
    }
    if (side == "全") {
        game.events->clearComment();
    }
    game.externalPlayer = false;
    if (side != "黒") {
        game.autoWhite = false;
    }
    if (side != "白") {
        game.autoBlack = false;
        game.mimicBlack = false;
    }
}

void ReconsiderPlayers(GameState& game, PlayerPanel& panel, std::string_view side) {
    ClearPlayModes(game, side);

    // The buttons first, so that my and your names follow the buttons as they now stand.
    const bool known = !panel.userName.empty();
    panel.blackPressed = known && game.blackName == panel.userName && game.blackId == panel.userId;
    panel.whitePressed = known && !panel.blackPressed && game.whiteName == panel.userName &&
                         game.whiteId == panel.userId;
    takeLocalColour(game, panel);
    ArrangeMyYour(game, panel);

    const bool blackToPlay = ColourOfMove(game, game.currentMove) == "白";
    if (panel.blackNameBox == kAutoName) {
        game.autoBlack = true;
        if (blackToPlay) {
            AutoAnswer(game, lastMoveView(game));
        }
    } else if (panel.blackNameBox == kMimicName) {
        game.mimicBlack = true;
        if (blackToPlay) {
            if (game.currentMove == 0) {
                playMimicOpening(game);
            } else {
                MimicAnswer(game, lastMoveView(game));
            }
        }
    } else if (panel.blackNameBox == kExternalName) {
        game.externalPlayer = true;
        game.externalColour = "黒";
        if (blackToPlay) {
            game.events->handToExternalPlayer(game.currentMove,
                                              koPointText(game, game.currentMove));
        }
    }

    const bool whiteToPlay = ColourOfMove(game, game.currentMove) == "黒";
    if (panel.whiteNameBox == kAutoName) {
        game.autoWhite = true;
        if (whiteToPlay) {
            AutoAnswer(game, lastMoveView(game));
        }
    } else if (panel.whiteNameBox == kExternalName) {
        game.externalPlayer = true;
        game.externalColour = "白";
        if (whiteToPlay) {
            game.events->handToExternalPlayer(game.currentMove,
                                              koPointText(game, game.currentMove));
        }
    }
}

void ArrangeMyYour(GameState& game, const PlayerPanel& panel) {
    if (panel.whitePressed && !panel.blackPressed) {
        game.myName = game.whiteName;
        game.myId = game.whiteId;
        game.yourName = game.blackName;
        game.yourId = game.blackId;
    } else {
        game.myName = game.blackName;
        game.myId = game.blackId;
        game.yourName = game.whiteName;
        game.yourId = game.whiteId;
    }
    if (panel.linkGameOn) {
        game.events->sendToLink("MyName", game.myName);
        game.events->sendToLink("YourName", game.yourName);
        game.events->sendToLink("YourID", game.yourId);
    }
}

void PressColourButton(GameState& game, PlayerPanel& panel, std::string_view side) {
    bool& pressed = side == "黒" ? panel.blackPressed : panel.whitePressed;
    bool& other = side == "黒" ? panel.whitePressed : panel.blackPressed;
    if (side != "黒" && side != "白") {
        return;
    }
    if (pressed) {
        pressed = false;
    } else {
        pressed = true;
        other = false;
    }
    takeLocalColour(game, panel);
    ArrangeMyYour(game, panel);
}

void AnswerMove(GameState& game, int m, bool localInput) {
    PendingAnswers& pending = pendingAnswers();
    if (pending.game == &game) {
        pending.moves.emplace_back(m, localInput);
        return;
    }
    if (pending.game != nullptr) {
        answerOnce(game, m, localInput);
        return;
    }
    pending.game = &game;
    pending.moves.emplace_back(m, localInput);
    struct Release {
        PendingAnswers& pending;
        ~Release() {
            pending.game = nullptr;
            pending.moves.clear();
        }
    } release{pending};
    while (!pending.moves.empty()) {
        const auto [move, local] = pending.moves.front();
        pending.moves.pop_front();
        answerOnce(game, move, local);
    }
}

void MimicAnswer(GameState& game, Point view) {
    const int far = game.boardSize + 1;
    if (!PlayMove(game, {far - view.x, far - view.y}, game.currentMove, false)) {
        game.events->showMessage("投了です。");
    }
}

Point MimicOpeningPoint(int boardSize) {
    const int c = (boardSize + 1) / 2;
    return {boardSize + 1 - c, boardSize + 1 - c};
}

void AutoAnswer(GameState& game, Point view) {
    const int c = game.currentMove;
    if (c < 0 || c + 1 >= kAnswerTableSize) {
        return;
    }
    const Point stored = RecordToView(game, game.answerTable[c]);
    const Point next = RecordToView(game, game.answerTable[c + 1]);
    if (stored == view) {
        PlayMove(game, next, game.currentMove, false);
        // The cursor stays on the board: a stored pass or the end of the table keeps it.
        if (game.onBoard(next.x, next.y)) {
            const Point from{game.cursorX, game.cursorY};
            game.cursorX = next.x;
            game.cursorY = next.y;
            game.events->cursorMoved(from.x, from.y, next.x, next.y);
        }
    }
}

void CopyAnswerTable(GameState& game) {
    std::copy_n(game.moves.begin(), kAnswerTableSize, game.answerTable.begin());
}

bool ToggleKeimaRule(GameState& game) {
    game.keimaRule = !game.keimaRule;
    return game.keimaRule;
}

}  // namespace kestrow
