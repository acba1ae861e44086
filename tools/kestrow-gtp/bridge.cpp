// One hand-off at a time: read it, choose the orientation, set the position up in the engine,
// ask for the move, check that Kestrow can play it and write the answer.
#include "bridge.h"

#include <chrono>
#include <system_error>

#include "records/record_text.h"

namespace kestrow {

namespace fs = std::filesystem;

// Reads the "Engine=" line of the settings file. Because the key includes the equals sign, a bare
// "Engine=" line has nothing after the key and is skipped, so the search goes on. The first line
// with a value wins, and if no line has one the default is used.
std::string EngineCommandFromSettings(const fs::path& folder, std::ostream& errors) {
    const fs::path file = folder / kEngineSettingsFile;
    const std::string key = std::string(kEngineKey) + "=";
    std::error_code error;
    // exists() with an error_code returns false when the check itself fails, so a path that cannot
    // be examined is treated like a missing file and the default is written.
    if (!fs::exists(file, error)) {
        fs::create_directories(folder, error);
        // Errors from create_directories are ignored; only the result of the write is reported.
        // The default is returned whether or not the write succeeded.
        const RecordResult written = WriteRecordFile(file, {key + kDefaultEngineCommand});
        if (!written.ok()) {
            errors << "Game1: " << written.error << std::endl;
        }
        return kDefaultEngineCommand;
    }
    const RecordFile read = ReadRecordFile(file);
    if (!read.ok()) {
        errors << "Game1: " << read.error << std::endl;
        return kDefaultEngineCommand;
    }
    for (const std::string& line : read.lines) {
        if (line.starts_with(key) && line.size() > key.size()) {
            return line.substr(key.size());
        }
    }
    return kDefaultEngineCommand;
}

Bridge::Bridge(GtpEngine& engine, BridgeTimeouts timeouts, std::ostream& errors)
    : m_engine(engine), m_timeouts(timeouts), m_errors(errors) {}

// The first orientation is used when it is the only candidate, when nothing has been answered yet,
// or when the board size changed. Otherwise the candidate differing from m_lastAnswered on the
// fewest points wins. The strict less-than keeps the earlier candidate on a tie: with differences
// of 3, 1 and 1 points, the second is chosen.
int Bridge::chooseOrientation(const HandOff& handOff) const {
    const int likeliest = handOff.orientations.front();
    if (handOff.orientations.size() == 1 || !m_lastAnswered ||
        m_lastAnswered->size != handOff.size) {
        return likeliest;
    }
    int best = likeliest;
    // A candidate must count fewer changes than this bound to replace the first orientation.
    int fewestChanges = kGridSize * kGridSize;
    for (const int code : handOff.orientations) {
        const RecordPosition position = ToRecordPosition(handOff, code);
        int changes = 0;
        // Points are indexed from 1 to size in both directions, matching how RecordPosition stones
        // are read here.
        for (int x = 1; x <= handOff.size; ++x) {
            for (int y = 1; y <= handOff.size; ++y) {
                changes += position.stones[static_cast<size_t>(x)][static_cast<size_t>(y)] !=
                           m_lastAnswered->stones[static_cast<size_t>(x)][static_cast<size_t>(y)];
            }
        }
        if (changes < fewestChanges) {
            fewestChanges = changes;
            best = code;
        }
    }
    return best;
}

// The one move played since the last answer, when the engine still holds that position.
std::optional<std::string> Bridge::followUp(const RecordPosition& position,
                                            const HandOff& handOff) const {
    // A follow-up is only possible when three things hold. The engine has not been restarted since
    // the last answer. The hand-off is exactly two moves later, so 10 must be followed by 12. And
    // the engine plays the same colour.
    if (!m_lastAnswered || m_engine.starts() != m_lastStarts ||
        handOff.moveNumber != m_lastMoveNumber + 2 || handOff.engineBlack != m_lastEngineBlack) {
        return std::nullopt;
    }
    return FollowUpCommand(*m_lastAnswered, position, handOff.engineBlack);
}

std::optional<EngineMove> Bridge::askEngine(const RecordPosition& position,
                                            const HandOff& handOff) {
    const bool engineBlack = handOff.engineBlack;
    if (const std::optional<std::string> failure = m_engine.ensureStarted(m_timeouts.startMs)) {
        m_errors << "Game1: " << *failure << std::endl;
        return std::nullopt;
    }
    // Starting as Failure makes the full position be sent whenever no follow-up applies. The same
    // happens when the engine rejects the follow-up with "?".
    GtpReply setUp{GtpReply::Status::Failure, {}, {}};
    if (const std::optional<std::string> move = followUp(position, handOff)) {
        setUp = m_engine.send(*move, m_timeouts.commandMs);
    }
    // Only a "?" reply falls back to the full set-up. A dead or timed-out engine goes on to the
    // check below, and sendAll has already stopped it, so the next hand-off starts it afresh.
    if (setUp.status == GtpReply::Status::Failure) {
        setUp = m_engine.sendAll(PositionCommands(position, engineBlack), m_timeouts.commandMs);
    }
    if (setUp.status == GtpReply::Status::Failure) {
        m_errors << "Game1: 思考エンジンが局面を受け付けません (" << setUp.command << ": "
                 << setUp.text << ")" << std::endl;
        return std::nullopt;
    }
    if (!setUp.ok()) {
        m_errors << "Game1: " << setUp.text << std::endl;
        return std::nullopt;
    }
    // A second try after an unplayable answer, for engines that choose at random.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        // The time is measured on every attempt, so lastGenmoveMs reports the last genmove sent.
        const GtpReply reply = m_engine.send(GenmoveCommand(engineBlack), m_timeouts.genmoveMs);
        m_lastGenmoveMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!reply.ok()) {
            m_errors << "Game1: " << reply.text << std::endl;
            return std::nullopt;
        }
        const std::optional<EngineMove> move = ReadGenmoveReply(reply.text, position.size);
        if (!move) {
            m_errors << "Game1: 思考エンジンの着手 '" << reply.text.substr(0, 40)
                     << "' が読めません" << std::endl;
            // Stopping makes the next ensureStarted restart the engine. That raises the start
            // count, so the next hand-off sends the whole position rather than a follow-up.
            m_engine.stop();
            return std::nullopt;
        }
        // Passes and resignations are returned without a legality check.
        if (move->kind != EngineMove::Kind::Play) {
            return move;
        }
        const std::optional<std::string> illegal = IllegalityOf(position, engineBlack, move->point);
        if (!illegal) {
            return move;
        }
        m_errors << "Game1: 思考エンジンの着手 " << AnswerLines(*move, 0).front()
                 << " は打てません (" << *illegal << ")" << std::endl;
        // Undo removes the unplayable move from the engine's board before the second genmove. If
        // undo fails, the bridge gives up. A second unplayable move ends the loop with no move.
        if (attempt == 1 && !m_engine.send("undo", m_timeouts.commandMs).ok()) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Bridge::answer(std::string_view handOffText) {
    const HandOffReading reading = ReadHandOff(handOffText);
    if (!reading.handOff) {
        m_errors << "Game1: 受け取った局面を読めません: " << reading.error << std::endl;
        return {};
    }
    const HandOff& handOff = *reading.handOff;
    RecordPosition position = ToRecordPosition(handOff, chooseOrientation(handOff));
    const std::optional<EngineMove> move = askEngine(position, handOff);
    // Forgetting the last position makes the next hand-off use the likeliest orientation and a
    // full set-up.
    if (!move || move->kind == EngineMove::Kind::Resign) {
        m_lastAnswered.reset();
        return AnswerLines(EngineMove{EngineMove::Kind::Resign, kNoMove}, handOff.moveNumber);
    }
    // Only a played move changes the position; a pass is recorded with the board unchanged.
    if (move->kind == EngineMove::Kind::Play) {
        PlaceStone(position, handOff.engineBlack, move->point);
    }
    m_lastAnswered = position;
    m_lastMoveNumber = handOff.moveNumber;
    m_lastEngineBlack = handOff.engineBlack;
    // The start count is read after askEngine, so any restart during this answer is already
    // included.
    m_lastStarts = m_engine.starts();
    return AnswerLines(*move, handOff.moveNumber);
}

}  // namespace kestrow
