/*
 * Stores the record's path and changed mark, and tells each registered listener only when a value
 * really changes. Listeners are held as raw pointers, so each one must be removed before it is
 * destroyed.
 */
#include "ui/core/game_document.h"

#include <algorithm>

namespace kestrow {

GameDocument::GameDocument(Settings settings) : m_settings(std::move(settings)) {}

void GameDocument::setRecordPath(const std::string& path) {
    if (path == m_recordPath) {
        return;
    }
    m_recordPath = path;
    for (DocumentListener* listener : m_listeners) {
        listener->recordPathChanged(m_recordPath);
    }
}

void GameDocument::setRecordModified(bool modified) {
    if (modified == m_recordModified) {
        return;
    }
    m_recordModified = modified;
    for (DocumentListener* listener : m_listeners) {
        listener->recordModifiedChanged(m_recordModified);
    }
}

void GameDocument::addListener(DocumentListener& listener) {
    m_listeners.push_back(&listener);
}

void GameDocument::removeListener(DocumentListener& listener) {
    // Removes every registration of that listener, so a listener added twice is gone after one
    // removal.
    std::erase(m_listeners, &listener);
}

}  // namespace kestrow
