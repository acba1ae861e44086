// The player boxes of the side panel and who plays each colour: the built-in computer players
// (the mimic "まね碁くん" and "Auto"), the outside "Game" player, and the keima rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace kestrow {

constexpr std::string_view kMimicName = "まね碁くん";
constexpr std::string_view kAutoName = "Auto";
constexpr std::string_view kExternalName = "Game";

// What the main window shows of the players, kept as plain data so that the rules can be tested:
// the items shared by both player boxes with their parallel ID list, the two name boxes, the
// colour buttons, and the user's own name and ID from the settings.
struct PlayerPanel {
    std::vector<std::string> names{std::string(kMimicName), std::string(kAutoName)};
    std::vector<std::string> ids{"", ""};
    std::string blackNameBox;
    std::string whiteNameBox;
    bool blackPressed = false;  // "黒番"
    bool whitePressed = false;  // "白番"
    std::string userName;
    std::string userId;
    // A real-time, correspondence or spectator game of the link is on.
    bool linkGameOn = false;
};

// Adds a name with its ID to both player boxes unless it is empty or already there (letter case
// ignored). True when it was added.
bool AddPlayerName(PlayerPanel& panel, const std::string& name, const std::string& id);

// The ID of item `index` of the player boxes; empty for a typed name that is no item (index -1).
std::string PlayerIdOf(const PlayerPanel& panel, int index);

// Which players a change concerns: one colour's or both (a new game, a record opened).
enum class Side { Black, White, Both };

inline constexpr Side SideOf(Colour colour) {
    return colour == Colour::Black ? Side::Black : Side::White;
}

// The colour the local user plays, from the colour buttons ("黒番", "白番").
std::optional<Colour> LocalColourOf(bool blackPressed, bool whitePressed);

// The colour of the user with this name and ID in the game: black when the black player is
// theirs, else white when the white player is; none without a name of their own.
std::optional<Colour> UserColourIn(const GameState& game, const std::string& name,
                                   const std::string& id);

// The black or white player box changed to `text`, item `index` (-1 when typed): the name box,
// the name and ID of that colour, then ReconsiderPlayers for that colour.
void SelectPlayer(GameState& game, PlayerPanel& panel, Colour colour, const std::string& text,
                  int index);

// Who plays which colour after a change of a side (new game, open): stops counting, clears the
// computer-player flags of that side, sets the colour buttons from the user's own name and ID,
// arranges my/your names, and lets a chosen computer player move at once when it is its turn.
void ReconsiderPlayers(GameState& game, PlayerPanel& panel, Side side);

// The first two steps of ReconsiderPlayers: counting stopped, for both sides the comment
// emptied, and the computer-player flags of the side cleared.
void ClearPlayModes(GameState& game, Side side);

// myName/myId and yourName/yourId from the colour buttons; in a link game the three texts go to
// the link as "MyName", "YourName" and "YourID".
void ArrangeMyYour(GameState& game, const PlayerPanel& panel);

// A colour button pressed: one that was up goes down, the other up, and my/your names are
// arranged; one that was down goes up. The local colour follows the buttons.
void PressColourButton(GameState& game, PlayerPanel& panel, Colour colour);

// The mimic plays the point reflected through the centre; when it cannot, it resigns
// ("投了です。").
void MimicAnswer(GameState& game, Point view);

// The mimic's first move on an empty record: the centre of an odd board, the lower right of the
// four centre points of an even one (view coordinates).
Point MimicOpeningPoint(int boardSize);

// Auto answers with the stored next move when the move at `view` equals the stored one.
void AutoAnswer(GameState& game, Point view);

// The answer table becomes a copy of the first 1001 entries of the move list (a record was
// opened).
void CopyAnswerTable(GameState& game);

// The menu item "ケイマ碁(&K)": flips the keima rule; returns the new check mark.
bool ToggleKeimaRule(GameState& game);

}  // namespace kestrow
