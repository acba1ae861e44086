// The texts that travel in pokes: the conversation names, the poke of SendToLink, a received
// poke split into lines, and the position handed to the outside engine (HandToEngine).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "textboard/text_board.h"

namespace kestrow {

// Kestrow's own service, and the word it sends in line 1 of every poke.
inline constexpr std::string_view kOwnService = "Kestrow";
// The communication program, and the program started when its service does not answer.
inline constexpr std::string_view kPartnerService = "PIPOPA";
inline constexpr std::string_view kPartnerProgram = "PiPoPa";
// The outside engine that plays the "Game" player.
inline constexpr std::string_view kEngineService = "GAME1";
inline constexpr std::string_view kEngineProgram = "Game1";
// The topic of every conversation and the item of every poke.
inline constexpr std::string_view kLinkTopic = "DdeServerConv1";
inline constexpr std::string_view kLinkItem = "DdeServerItem1";

// UTF-8 text as CP932 bytes; a character CP932 cannot hold becomes "?", so that a message to the
// partner is never lost for one character.
std::string LinkBytes(std::string_view utf8);

// Lines as a poke's data: each line in CP932 followed by CR LF, then one NUL byte.
std::string PokeData(const std::vector<std::string>& lines);

// SendToLink(word, value): "Kestrow" CR LF word CR LF value CR LF NUL. A value holding line ends
// is sent as it stands (PiPoPa reads them as further lines).
std::string SendToLinkData(std::string_view word, std::string_view value);

// A poke's data as text lines: the bytes up to the first NUL, decoded from CP932 (bytes that are
// not CP932 become U+FFFD), split at CR LF, CR and LF; a line end at the very end adds no empty
// line.
std::vector<std::string> PokeLines(std::string_view data);

// The lines of a poke received by Kestrow's server: PokeLines with lines 1 and 2 cut to 255
// CP932 bytes.
std::vector<std::string> ReceivedPokeLines(std::string_view data);

// The text of Kestrow's server item before the first poke replaces it: "RTIn", "0".
std::string InitialServerItemData();

// The message to the partner after the local user's move m, sent under "Data": yourName,
// "さん、", the message box's text, "次の手は", the colour and number of the move, ":", the
// record point as letter "-" row, "です。(", the mover's clock, "-)".
std::string MoveMessageText(const GameState& game, int move, const std::string& message,
                            const std::string& clock);

// HandToEngine(m, koText): m, koText, boardSize and externalColour as lines 1 to 4, then the
// position as a render-only text board, whole: overwriting its caption and coordinate row
// would leave the engine unable to tell a mirrored view from a plain one.
std::vector<std::string> HandToEngineLines(const GameState& game, int move,
                                           const std::string& koText,
                                           const TextBoardOptions& options);

}  // namespace kestrow
