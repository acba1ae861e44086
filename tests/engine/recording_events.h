// Events and a link hook that write down what the session asked of the screen and the link, for
// tests of the play commands.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/game_events.h"

namespace kestrow::test {

struct RecordingEvents : GameEvents, LinkHandOff {
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> questions;
    std::vector<std::pair<std::string, std::string>> linkTexts;  // item, value
    std::vector<std::string> results;
    std::vector<bool> countingSwitches;
    std::vector<int> handedToExternal;  // move numbers
    int recordChanges = 0;
    int commentClears = 0;
    bool answer = true;  // the user's answer to every question

    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showError(const std::string& text) override { errors.push_back(text); }
    bool askYesNo(const std::string& question) override {
        questions.push_back(question);
        return answer;
    }
    bool askYesCancel(const std::string& question) override {
        questions.push_back(question);
        return answer;
    }
    void sendToLink(const std::string& item, const std::string& value) override {
        linkTexts.emplace_back(item, value);
    }
    void resultChanged(const std::string& text) override { results.push_back(text); }
    void countingChanged(bool on) override { countingSwitches.push_back(on); }
    void handToExternalPlayer(int move, const std::string& /*koPoint*/) override {
        handedToExternal.push_back(move);
    }
    void recordChanged() override { ++recordChanges; }
    void clearComment() override { ++commentClears; }

    std::string lastResult() const { return results.empty() ? "(none)" : results.back(); }
};

}  // namespace kestrow::test
