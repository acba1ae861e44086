// A LinkHost that writes down every action as one line of text, for tests of the received
// commands.
#pragma once

#include <string>
#include <vector>

#include "link/received_commands.h"

namespace kestrow::test {

// Stands in for the application's LinkHost: each override appends one text line to actions, so a
// test can check the whole call sequence with one vector comparison.
struct RecordingLinkHost : LinkHost {
    std::vector<std::string> actions;

    void setMoveLabelAlert(bool red) override { add(red ? "alert red" : "alert normal"); }
    void partnerRequestedOpen() override { add("open"); }
    // All members go on one line in the order given, so a test sees both the list and that it came
    // as one replace call.
    void replaceMembers(const std::vector<LinkMember>& members) override {
        std::string text = "members";
        for (const LinkMember& member : members) {
            text += " [" + member.id + "|" + member.name + "]";
        }
        add(text);
    }
    void setRealTimeRoom(bool present) override { add(present ? "room in" : "room out"); }
    void addMember(const LinkMember& member) override {
        add("member [" + member.id + "|" + member.name + "]");
    }
    void setMyId(const std::string& id) override { add("my id " + id); }
    void startSpectatorRecord() override { add("spectator start"); }
    void addSpectatorChunk(const std::string& chunk) override { add("chunk " + chunk); }
    void loadSpectatorRecord() override { add("spectator load"); }
    void partnerResigned() override { add("resigned"); }
    void setLogHandicap(int handicap) override { add("log handicap " + std::to_string(handicap)); }
    // The clock follows a space even when empty, so a Data poke without a clock records a trailing
    // space.
    void partnerMove(Point record, int move, const std::string& clock) override {
        add("partner " + std::to_string(record.x) + "," + std::to_string(record.y) + " #" +
            std::to_string(move) + " " + clock);
    }
    void engineMove(Point record, int moveBefore) override {
        add("engine " + std::to_string(record.x) + "," + std::to_string(record.y) + " after " +
            std::to_string(moveBefore));
    }
    void showError(const std::string& text) override { add("error " + text); }

  private:
    // The only writer of actions; std::move hands the built string to the vector.
    void add(std::string action) { actions.push_back(std::move(action)); }
};

}  // namespace kestrow::test
