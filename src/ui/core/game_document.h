// The document the main window shows: the one game of the program with its settings, counting,
// players, the record's file and its changed mark. Plain C++; the windows listen to its changes.
#pragma once

#include <string>
#include <vector>

#include "engine/counting.h"
#include "engine/game_state.h"
#include "engine/players.h"
#include "ui/core/settings.h"

namespace kestrow {

// Told when the record's file or its changed mark changes.
class DocumentListener {
  public:
    virtual ~DocumentListener() = default;
    // The record's file (empty: the record has none).
    virtual void recordPathChanged(const std::string& /*path*/) {}
    virtual void recordModifiedChanged(bool /*modified*/) {}
};

class GameDocument {
  public:
    explicit GameDocument(Settings settings);
    GameDocument(const GameDocument&) = delete;
    GameDocument& operator=(const GameDocument&) = delete;

    GameState& game() { return m_game; }
    Settings& settings() { return m_settings; }
    CountingState& counting() { return m_counting; }
    PlayerPanel& players() { return m_players; }

    // The file the record was read from or saved to; empty while it has none.
    const std::string& recordPath() const { return m_recordPath; }
    void setRecordPath(const std::string& path);
    // Changed since it was read or saved (asked about before it is replaced or the program ends).
    bool recordModified() const { return m_recordModified; }
    void setRecordModified(bool modified);

    // A listener stays registered until removed; it is told only of real changes.
    void addListener(DocumentListener& listener);
    void removeListener(DocumentListener& listener);

  private:
    GameState m_game;
    Settings m_settings;
    CountingState m_counting;
    PlayerPanel m_players;
    std::string m_recordPath;
    bool m_recordModified = false;
    std::vector<DocumentListener*> m_listeners;
};

}  // namespace kestrow
