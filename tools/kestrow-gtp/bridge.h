// The bridge between Kestrow's hand-offs and a GTP engine: each hand-off becomes a position set up
// in the engine, a genmove and the two lines of the answer poked back to Kestrow.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "gtp_engine.h"
#include "gtp_position.h"
#include "hand_off.h"

namespace kestrow {

inline constexpr const char* kDefaultEngineCommand = "gnugo --mode gtp --level 10";
inline constexpr const char* kEngineSettingsFile = "Game1.ini";
inline constexpr const char* kEngineKey = "Engine";

// The engine command of the settings file in the folder; the file is written with the default
// command when it does not exist yet. A file that cannot be read or written leaves the default.
std::string EngineCommandFromSettings(const std::filesystem::path& folder, std::ostream& errors);

struct BridgeTimeouts {
    int startMs = 10000;    // starting the engine and each set-up command
    int commandMs = 10000;  // each command of a position
    int genmoveMs = 120000;
};

class Bridge {
  public:
    // Messages for the user go to errors.
    Bridge(GtpEngine& engine, BridgeTimeouts timeouts, std::ostream& errors);

    // The lines to poke back to Kestrow for one hand-off; empty when the text is not a hand-off.
    // An engine that cannot answer resigns for the user to see, and is started again next time.
    std::vector<std::string> answer(std::string_view handOffText);

    // How long the engine thought over the last genmove, for the figures of the log.
    double lastGenmoveMs() const { return m_lastGenmoveMs; }

  private:
    int chooseOrientation(const HandOff& handOff) const;
    std::optional<EngineMove> askEngine(const RecordPosition& position, const HandOff& handOff);
    std::optional<std::string> followUp(const RecordPosition& position,
                                        const HandOff& handOff) const;

    GtpEngine& m_engine;
    BridgeTimeouts m_timeouts;
    std::ostream& m_errors;
    // The last position answered, with the engine's move on it: what the next hand-off should
    // mostly show, which tells mirrored views apart when the coordinate row is missing.
    std::optional<RecordPosition> m_lastAnswered;
    // The hand-off it answered, and the engine's start it was answered by: while they fit, the
    // engine's own board still holds m_lastAnswered.
    int m_lastMoveNumber = -1;
    bool m_lastEngineBlack = true;
    int m_lastStarts = 0;
    double m_lastGenmoveMs = 0;
};

}  // namespace kestrow
