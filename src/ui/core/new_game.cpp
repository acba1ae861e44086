// The new-game dialog's rules and the new-game command.
#include "ui/core/new_game.h"

#include <algorithm>

#include "engine/handicap.h"
#include "text/cp932.h"
#include "text/forms.h"
#include "ui/core/clocks.h"

namespace kestrow {

namespace {

const std::vector<std::string> kAllHandicaps = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::vector<std::string> kSmallBoardHandicaps = {"0"};
const std::vector<std::string> kMiddleBoardHandicaps = {"0", "2", "3", "4", "5"};
// Both smaller-board lists lack "1". Only the full list, which the form starts with, has it.
const std::vector<std::string> kLargeBoardHandicaps = {"0", "2", "3", "4", "5", "6", "7", "8", "9"};

constexpr std::string_view kRo = "路";

std::string_view withoutRo(std::string_view text) {
    // Strips one trailing "路", so "19路" reads as 19.
    if (text.ends_with(kRo)) {
        text.remove_suffix(kRo.size());
    }
    return text;
}

// The ID of the first player-box item equal to the name; null when the name is no item.
const std::string* idOfItem(const PlayerPanel& players, std::string_view name) {
    for (size_t i = 0; i < players.names.size() && i < players.ids.size(); ++i) {
        if (players.names[i] == name) {
            return &players.ids[i];
        }
    }
    return nullptr;
}

}  // namespace

int sizeFromText(std::string_view text) {
    // Text that is not a number falls back to 19, and any number is clamped to the board size
    // range.
    const int size = IntOrDefault(withoutRo(text), 19);
    return std::clamp(size, kMinBoardSize, kMaxBoardSize);
}

NewGameForm::NewGameForm() : handicapItems(kAllHandicaps) {}

std::string NewGameForm::caption(Colour side) const {
    // Gives, for example, "私黒番" when the user holds Black. Otherwise a full-width space takes the
    // place of "私".
    return std::string(down(side) ? "私" : "　") + (side == Colour::Black ? "黒番" : "白番");
}

void NewGameForm::open(const std::string& file, const PlayerPanel& list, bool realTimeMode,
                       bool correspondenceMode, bool rtButtonOn) {
    memoryFile = file;
    // The memory is read from the file again each time the dialog opens.
    memory.load(memoryFile);
    players = list;
    // A running real-time game takes precedence over correspondence. The RT button counts only
    // when neither mode is on.
    if (realTimeMode) {
        gameKind = "ＲＴ碁";
    } else if (correspondenceMode) {
        gameKind = "ＳＤ碁";
    } else if (rtButtonOn) {
        gameKind = "ＲＴ碁";
    } else {
        gameKind = "普通の碁";
    }
    // With neither colour pressed, the user takes Black.
    if (!blackDown && !whiteDown) {
        setColourButton(Colour::Black, true);
    }
}

std::optional<std::string> NewGameForm::confirm() {
    // The handicap and komi now shown are remembered for the opponent, and the whole memory is
    // written. The save's message is returned for the caller to show.
    memory.remember(handicapMemoryOpponent(blackName, whiteName, myId), handicapText, komiText);
    return memory.save(memoryFile);
}

void NewGameForm::setColourButton(Colour side, bool pressed) {
    if (pressed) {
        // Pressing one colour releases the other, but only the pressed side gets the user's name
        // and ID; the released side keeps its name.
        blackDown = side == Colour::Black;
        whiteDown = side == Colour::White;
        name(side) = myName;
        id(side) = myId;
    } else {
        down(side) = false;
        name(side).clear();
        id(side).clear();
    }
}

void NewGameForm::playerChanged(Colour side, const std::string& text) {
    name(side) = text;
    // A remembered opponent fills in handicap and komi. A name that is also a player-box item
    // takes that item's ID; otherwise the previous ID stays.
    if (const std::optional<RememberedHandicap> remembered = memory.lookup(text)) {
        handicapText = remembered->handicap;
        komiText = remembered->komi;
    }
    if (const std::string* itemId = idOfItem(players, text)) {
        id(side) = *itemId;
    }
}

void NewGameForm::sizeChanged(const std::string& text) {
    const int size = sizeFromText(text);
    sizeText = std::to_string(size) + std::string(kRo);
    // Sizes 8 and 14 match none of these branches, so the handicap items stay as the previous size
    // left them.
    if (size <= 7) {
        handicapItems = kSmallBoardHandicaps;
        handicapText = "0";
    } else if (size >= 9 && size <= 13) {
        handicapItems = kMiddleBoardHandicaps;
        // On a 9–13 board, handicaps above 5 drop to 5. A text that is not a number counts as 0
        // and is kept as it is.
        if (IntOrDefault(handicapText, 0) > 5) {
            handicapText = "5";
        }
    } else if (size >= 15) {
        handicapItems = kLargeBoardHandicaps;
    }
}

void NewGameForm::handicapChanged(const std::string& text) {
    handicapText = text;
    // An even game gets komi 5.5; any other handicap text gets komi 0.
    komiText = text == "0" ? "5.5" : "0";
}

void NewGameForm::timeChanged(const std::string& text) {
    timeText = text;
    // A '-' anywhere in the text drops the first code point: "-30分" becomes "30分".
    if (timeText.find('-') != std::string::npos) {
        const std::u32string codePoints = Utf8ToCodePoints(timeText);
        timeText = CodePointsToUtf8(std::u32string_view(codePoints).substr(1));
    }
}

int NewGameForm::boardSize() const {
    return sizeFromText(sizeText);
}

std::string newGameAnnouncement(const std::string& yourName, int handicap, bool userIsWhite,
                                const std::string& timeText) {
    const std::string handicapPart = handicap == 0 ? "互先:" : std::to_string(handicap) + "子:";
    return yourName + "さん、" + handicapPart + (userIsWhite ? "白" : "黒") + "番/" + timeText +
           "/打ち切りでセットしました。";
}

bool startNewGame(GameState& game, const NewGameForm& form, PlayerPanel& players,
                  NewGameHost& host) {
    // The record and the position start empty.
    ResetGame(game);

    // Players.
    game.blackName = form.blackName;
    game.blackId = form.blackId;
    game.whiteName = form.whiteName;
    game.whiteId = form.whiteId;
    host.showPlayerNames(game.blackName, game.whiteName);
    AddPlayerName(players, game.blackName, game.blackId);
    AddPlayerName(players, game.whiteName, game.whiteId);

    // The user's side.
    const std::optional<Colour> user = UserColourIn(game, form.myName, form.myId);
    host.setUserColour(user);

    // The clocks start from the first two characters of the time text read as minutes, so "30分"
    // gives "30:00", which is 1800 seconds.
    host.setClocks(ClockSeconds(clockStartText(form.timeText)));

    // Size, handicap and komi.
    game.komiText = StoredText(form.komiText);
    int size = 0;
    int count = 0;
    // A ConversionError while parsing the size or handicap is shown and ends the command. By then
    // the game is already reset, and a bad handicap is found only after the new size has been
    // applied and laid out.
    try {
        size = ParseIntStrict(withoutRo(form.sizeText));
        // Unlike sizeFromText, this refuses an out-of-range size instead of clamping it.
        if (size < kMinBoardSize || size > kMaxBoardSize) {
            host.showError("碁盤サイズは3路から25路までです。");
            return false;
        }
        game.boardSize = size;
        host.layoutBoard();
        host.setUntitledCaption();
        count = ParseIntStrict(form.handicapText);
    } catch (const ConversionError& error) {
        host.showError(error.what());
        return false;
    }

    // A negative handicap places no stones but is still stored as given.
    placeHandicap(game, std::max(count, 0));
    // The position starts from the handicap setup.
    game.board = game.setupBoard;
    game.handicap = count;
    // With 0 or 1 handicap stones Black moves first; from 2 stones White does.
    game.blackMovesFirst = count < 2;
    host.boardStonesChanged();

    game.settings.textBoardStyle = 0;

    // The kind of game and the players' roles.
    host.setRealTimeMode(form.gameKind == "ＲＴ碁");
    host.setCorrespondenceMode(form.gameKind == "ＳＤ碁");
    host.arrangePlayers();

    // The announcement goes out only if a linked mode is on after the switches above; handicap 0
    // is announced as "互先:".
    if (host.realTimeModeOn() || host.correspondenceModeOn()) {
        host.sendToLink("Data", newGameAnnouncement(game.yourName, count, user == Colour::White,
                                                    form.timeText));
    }
    host.clearRecordModified();
    return true;
}

void newGame(GameState& game, NewGameForm& form, PlayerPanel& players, NewGameHost& host) {
    // The "Who" query is sent before the unsaved-changes question, even if the user then cancels.
    if (host.rtButtonOn()) {
        host.sendToLink("Who", "");
    }
    // Either refusal ends the command without touching the game.
    if (!host.resolveUnsavedChanges()) {
        return;
    }
    if (!host.runNewGameDialog(form)) {
        return;
    }
    startNewGame(game, form, players, host);
}

}  // namespace kestrow
