// The document under the main window: its record path and changed mark, and who hears of them.
#include "ui/core/game_document.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

// Every notification is stored in the order it arrives, so the tests can compare the whole
// sequence of calls.
struct RecordingListener : DocumentListener {
    std::vector<std::string> paths;
    std::vector<bool> marks;
    void recordPathChanged(const std::string& path) override { paths.push_back(path); }
    void recordModifiedChanged(bool modified) override { marks.push_back(modified); }
};

TEST(GameDocument, StartsWithoutAFileUnchangedAndWithTheSettingsGiven) {
    Settings settings;
    settings.defRo = 13;
    GameDocument document(settings);
    EXPECT_TRUE(document.recordPath().empty());
    EXPECT_FALSE(document.recordModified());
    EXPECT_EQ(document.settings().defRo, 13);
    EXPECT_EQ(document.game().currentMove, 0);
}

TEST(GameDocument, ListenersHearOnlyRealChangesUntilRemoved) {
    GameDocument document{Settings{}};
    RecordingListener first;
    RecordingListener second;
    document.addListener(first);
    document.addListener(second);
    document.setRecordPath("/records/a.IG1");
    // Setting the same path or the same mark a second time must send no notification, so each
    // listener hears only one of each pair.
    document.setRecordPath("/records/a.IG1");
    document.setRecordModified(true);
    document.setRecordModified(true);
    document.removeListener(second);
    // After its removal, second hears neither the path cleared to empty nor the mark cleared to
    // false.
    document.setRecordPath({});
    document.setRecordModified(false);
    EXPECT_EQ(first.paths, (std::vector<std::string>{"/records/a.IG1", ""}));
    EXPECT_EQ(first.marks, (std::vector<bool>{true, false}));
    EXPECT_EQ(second.paths, std::vector<std::string>{"/records/a.IG1"});
    EXPECT_EQ(second.marks, std::vector<bool>{true});
    EXPECT_TRUE(document.recordPath().empty());
    EXPECT_FALSE(document.recordModified());
}

}  // namespace
}  // namespace kestrow
