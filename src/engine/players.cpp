/*
 * Keeps the two player seats in step with the player panel. Selecting a name stores it with the ID
 * of the matching list item, then calls ReconsiderPlayers. That clears the play modes, sets the
 * colour buttons from where the user's own name and ID are seated, and rearranges the my and your
 * names. It then seats each box: the automatic, mimic or external player is flagged and, if its
 * colour is to play, moves at once. The automatic player replays a stored answer table; the mimic
 * mirrors each move through the board's centre.
 */
#include "engine/players.h"

#include <algorithm>
#include <cctype>

#include "engine/counting.h"
#include "engine/orientation.h"
#include "engine/session.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Lengths must match, and bytes are compared one by one after std::tolower.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char p, char q) {
        return std::tolower(static_cast<unsigned char>(p)) ==
               std::tolower(static_cast<unsigned char>(q));
    });
}

// A colour's player name and ID as the game records them.
template <typename Game>
auto& nameOf(Game& game, Colour colour) {
    // Returns a reference, so callers can assign through it; the template serves const and
    // non-const games alike.
    return colour == Colour::Black ? game.blackName : game.whiteName;
}
template <typename Game>
auto& idOf(Game& game, Colour colour) {
    return colour == Colour::Black ? game.blackId : game.whiteId;
}

// The colour the local user plays follows the pressed colour button.
void takeLocalColour(GameState& game, const PlayerPanel& panel) {
    game.localColour = LocalColourOf(panel.blackPressed, panel.whitePressed);
}

// The view point of the move on the board, which a computer player chosen now answers.
Point lastMoveView(const GameState& game) {
    return RecordToView(game, game.moves[game.currentMove]);
}

void playMimicOpening(GameState& game) {
    if (!MakeMove(game, MimicOpeningPoint(game.boardSize), game.currentMove, MoveSource::Other)
             .played()) {
        game.events->showMessage("投了です。");
    }
}

// The player chosen in the box of `colour` takes its seat and, when that colour is to play,
// moves at once. The mimic plays black only.
void seatPlayer(GameState& game, Colour colour, std::string_view box) {
    // True when the current move was not made by colour, so colour plays next.
    const bool toPlay = ColourOfMove(game, game.currentMove) != colour;
    if (box == kAutoName) {
        (colour == Colour::Black ? game.autoBlack : game.autoWhite) = true;
        if (toPlay) {
            AutoAnswer(game, lastMoveView(game));
        }
    } else if (box == kMimicName && colour == Colour::Black) {
        game.mimicBlack = true;
        // With no move yet there is nothing to mirror, so the mimic opens at MimicOpeningPoint.
        if (toPlay && game.currentMove == 0) {
            playMimicOpening(game);
        } else if (toPlay) {
            MimicAnswer(game, lastMoveView(game));
        }
    } else if (box == kExternalName) {
        game.externalPlayer = true;
        game.externalColour = colour;
        if (toPlay) {
            HandToExternalPlayer(game, game.currentMove);
        }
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
    // Trims or pads ids to one short of names, so the new ID lands at the same index as its name
    // even when the two lists had drifted apart.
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

std::optional<Colour> LocalColourOf(bool blackPressed, bool whitePressed) {
    if (blackPressed) {
        return Colour::Black;
    }
    if (whitePressed) {
        return Colour::White;
    }
    return std::nullopt;
}

std::optional<Colour> UserColourIn(const GameState& game, const std::string& name,
                                   const std::string& id) {
    if (name.empty()) {
        return std::nullopt;
    }
    for (const Colour colour : {Colour::Black, Colour::White}) {
        // Name and ID must both match exactly, case included; when both seats match, black is
        // returned.
        if (nameOf(game, colour) == name && idOf(game, colour) == id) {
            return colour;
        }
    }
    return std::nullopt;
}

void SelectPlayer(GameState& game, PlayerPanel& panel, Colour colour, const std::string& text,
                  int index) {
    if (index < 0 || static_cast<size_t>(index) >= panel.names.size()) {
        // A typed name takes the ID of the item it spells, if any.
        const auto it = std::find(panel.names.begin(), panel.names.end(), text);
        // The search is exact, unlike the case-blind check in AddPlayerName; no match leaves index
        // -1, which gives an empty ID.
        index = it == panel.names.end() ? -1 : static_cast<int>(it - panel.names.begin());
    }
    const std::string name = StoredText(text);
    (colour == Colour::Black ? panel.blackNameBox : panel.whiteNameBox) = name;
    nameOf(game, colour) = name;
    idOf(game, colour) = StoredText(PlayerIdOf(panel, index));
    ReconsiderPlayers(game, panel, SideOf(colour));
}

void ClearPlayModes(GameState& game, Side side) {
    if (game.countingMode) {
        StopCounting(game);
    }
    if (side == Side::Both) {
        game.events->clearComment();
    }
    // The external player is dropped whichever side is reconsidered; the automatic and mimic flags
    // are dropped only for that side, or for both with Both.
    game.externalPlayer = false;
    if (side != Side::Black) {
        game.autoWhite = false;
    }
    if (side != Side::White) {
        game.autoBlack = false;
        game.mimicBlack = false;
    }
}

void ReconsiderPlayers(GameState& game, PlayerPanel& panel, Side side) {
    ClearPlayModes(game, side);

    // The buttons first, so that my and your names follow the buttons as they now stand.
    const std::optional<Colour> user = UserColourIn(game, panel.userName, panel.userId);
    // The buttons come from where the user's name and ID are seated; when neither seat matches,
    // both buttons are released.
    panel.blackPressed = user == Colour::Black;
    panel.whitePressed = user == Colour::White;
    takeLocalColour(game, panel);
    ArrangeMyYour(game, panel);

    seatPlayer(game, Colour::Black, panel.blackNameBox);
    seatPlayer(game, Colour::White, panel.whiteNameBox);
}

void ArrangeMyYour(GameState& game, const PlayerPanel& panel) {
    // Mine is white only when white alone is pressed; with neither pressed the user is taken as
    // black.
    const Colour mine = panel.whitePressed && !panel.blackPressed ? Colour::White : Colour::Black;
    game.myName = nameOf(game, mine);
    game.myId = idOf(game, mine);
    game.yourName = nameOf(game, OtherColour(mine));
    game.yourId = idOf(game, OtherColour(mine));
    if (panel.linkGameOn) {
        game.events->sendToLink("MyName", game.myName);
        game.events->sendToLink("YourName", game.yourName);
        game.events->sendToLink("YourID", game.yourId);
    }
}

void PressColourButton(GameState& game, PlayerPanel& panel, Colour colour) {
    bool& pressed = colour == Colour::Black ? panel.blackPressed : panel.whitePressed;
    bool& other = colour == Colour::Black ? panel.whitePressed : panel.blackPressed;
    // Pressing a pressed button releases it and leaves neither pressed; pressing the other one
    // releases its partner.
    if (pressed) {
        pressed = false;
    } else {
        pressed = true;
        other = false;
    }
    takeLocalColour(game, panel);
    ArrangeMyYour(game, panel);
}

void MimicAnswer(GameState& game, Point view) {
    // Reflects through the centre: on 19 lines far is 20, so view (4, 16) is answered at (16, 4).
    // A refused answer is announced as resignation.
    const int far = game.boardSize + 1;
    if (!MakeMove(game, {far - view.x, far - view.y}, game.currentMove, MoveSource::Other)
             .played()) {
        game.events->showMessage("投了です。");
    }
}

Point MimicOpeningPoint(int boardSize) {
    // On 19 lines c = 10, giving (10, 10); on 18 lines c = 9, which also gives (10, 10).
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
    // An answer comes only when the move just made matches stored move c; stored move c + 1 is
    // then played. Any other move leaves the automatic player silent.
    if (stored == view) {
        MakeMove(game, next, game.currentMove, MoveSource::Other);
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
    // Copies from index 0, so entry c of the table is move c of the record.
    std::copy_n(game.moves.begin(), kAnswerTableSize, game.answerTable.begin());
}

bool ToggleKeimaRule(GameState& game) {
    game.keimaRule = !game.keimaRule;
    return game.keimaRule;
}

}  // namespace kestrow
