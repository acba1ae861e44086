// TIniFileAccess on the offscreen platform: its tabs and labels, the pickers answered by the
// test, "削除" in the history, "DefRo" kept within 1..25 and the order in which OK applies.
#include <QTimer>
#include <QtTest>

#include "ui/dialogs/settings_dialog.h"

using namespace kestrow;

namespace {

// Logs each callback as a short string in the order it arrives, so a test can compare the whole
// sequence at once.
class RecordingHost : public SettingsApplyHost {
  public:
    void textBoardStyleChanged(int effective) override {
        steps << QString("style %1").arg(effective);
    }
    void historyChanged() override { steps << "history"; }
    void showPlayerNames(const std::string& black, const std::string& white) override {
        steps << QString::fromStdString("names " + black + "/" + white);
    }
    void addPlayer(const std::string& name, const std::string& id) override {
        steps << QString::fromStdString("player " + name + "=" + id);
    }
    void setRecordModified() override { steps << "modified"; }
    QStringList steps;
};

}  // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Defaults fill a fixed-size dialog that opens on tab 1. The history list always has 16 rows,
    // even when every entry is empty.
    void opensOnThisBoardWithFourTabs() {
        TIniFileAccess dialog;
        Settings settings;
        GameState game;
        dialog.fill(settingsFormFrom(settings, game));
        QCOMPARE(dialog.windowTitle(), QString("設定"));
        QCOMPARE(dialog.size(), QSize(366, 407));
        QCOMPARE(dialog.tabs->count(), 4);
        QCOMPARE(dialog.tabs->tabText(0), QString("碁盤の設定"));
        QCOMPARE(dialog.tabs->tabText(1), QString("この碁盤"));
        QCOMPARE(dialog.tabs->tabText(2), QString("履歴ﾌｧｲﾙ"));
        QCOMPARE(dialog.tabs->tabText(3), QString("オプション"));
        QCOMPARE(dialog.tabs->currentIndex(), 1);
        QCOMPARE(dialog.history->count(), 16);
        QCOMPARE(dialog.history->font().family(), QString("ＭＳ 明朝"));
        QCOMPARE(dialog.options->item(0)->text(), QString("前に打った石が消えてしまう"));
        QCOMPARE(dialog.defaultStyle->count(), 4);
    }

    void sendTargetLabels() {
        TIniFileAccess dialog;
        dialog.show();
        dialog.tabs->setCurrentIndex(1);
        // nullptr means the label is hidden: InetMail shows only the first field and "なし" shows
        // neither.
        const struct {
            const char* target;
            const char* first;
            const char* second;
        } cases[] = {{"Forum", "ﾌｫｰﾗﾑ名", "会議室番号"},
                     {"NIFMail", "送信先ID", "ハンドル"},
                     {"InetMail", "Address", nullptr},
                     {"Patio", "Patio ID", "PassWord"},
                     {"なし", nullptr, nullptr}};
        for (const auto& c : cases) {
            dialog.sendTarget->setEditText(QString::fromUtf8(c.target));
            QCOMPARE(dialog.sendIdLabel->isVisible(), c.first != nullptr);
            QCOMPARE(dialog.sendId->isVisible(), c.first != nullptr);
            if (c.first) {
                QCOMPARE(dialog.sendIdLabel->text(), QString::fromUtf8(c.first));
            }
            QCOMPARE(dialog.sendRoomLabel->isVisible(), c.second != nullptr);
            if (c.second) {
                QCOMPARE(dialog.sendRoomLabel->text(), QString::fromUtf8(c.second));
            }
        }
        // Another text shows both fields with the labels they had.
        dialog.sendTarget->setEditText("Patio");
        // A target missing from the table shows both fields and leaves the labels Patio set.
        dialog.sendTarget->setEditText("Other");
        QVERIFY(dialog.sendId->isVisible() && dialog.sendRoom->isVisible());
        QCOMPARE(dialog.sendIdLabel->text(), QString("Patio ID"));
    }

    void defRoIsKeptWithinOneToTwentyFive() {
        // Values are clamped to 1..25; a number too big for int also gives 25. A non-integer gives
        // nullopt and fills the error text.
        QCOMPARE(defRoFromText("40"), std::optional<int>(25));
        QCOMPARE(defRoFromText("0"), std::optional<int>(1));
        QCOMPARE(defRoFromText("13"), std::optional<int>(13));
        QCOMPARE(defRoFromText("99999999999"), std::optional<int>(25));
        std::string error;
        QVERIFY(!defRoFromText("x9", &error));
        QCOMPARE(QString::fromStdString(error), QString("'x9' は整数ではありません"));

        TIniFileAccess dialog;
        Settings settings;
        GameState game;
        SettingsForm form = settingsFormFrom(settings, game);
        // execute blocks in its own event loop, so a zero-delay timer is what edits the field and
        // clicks OK from inside it.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.defRo->setEditText("40");
            dialog.okButton->click();
        });
        // OK writes "40" back into form, and applying it clamps to 25. Setting defRoText to "0"
        // directly gives 1 without the dialog.
        QVERIFY(dialog.execute(form));
        RecordingHost host;
        applySettingsForm(form, settings, game, host);
        QCOMPARE(settings.defRo, 25);
        form.defRoText = "0";
        applySettingsForm(form, settings, game, host);
        QCOMPARE(settings.defRo, 1);
    }

    void pickersTakeTheTestsAnswers() {
        TIniFileAccess dialog;
        Settings settings;
        GameState game;
        game.settings.backgroundColour = "255";
        dialog.fill(settingsFormFrom(settings, game));
        QStringList asked;
        // These replace the real pickers with fixed answers. Only the file picker records calls,
        // so five clicks give three entries: background file, wav and first folder.
        dialog.chooseColour = [](const QColor&) {
            return std::optional<QColor>(QColor(0, 0, 255));
        };
        dialog.chooseFile = [&asked](const QString& filter, const QString& folder) {
            asked << filter + "@" + folder;
            return std::optional<QString>("/pictures/board.jpg");
        };
        dialog.mainSwatch->click();
        dialog.boardBlackSwatch->click();
        dialog.bgFileButton->click();
        dialog.stoneWavButton->click();
        dialog.firstDirButton->click();
        QCOMPARE(asked.size(), 3);
        QVERIFY(asked[0].startsWith("Picture files|*.bmp;*.jpg@"));
        QVERIFY(asked[1].startsWith("Wav files|*.wav@"));
        QVERIFY(asked[2].startsWith("棋譜files|*.*@"));
        // Each label|pattern pair becomes "label (patterns)", with ';' turned into spaces and
        // pairs joined by ";;".
        QCOMPARE(qtFileFilter("Picture files|*.bmp;*.jpg"), QString("Picture files (*.bmp *.jpg)"));
        QCOMPARE(qtFileFilter("IG1ﾌｧｲﾙ(*.IG1)|*.IG1|SGFﾌｧｲﾙ(*.SGF)|*.SGF"),
                 QString("IG1ﾌｧｲﾙ(*.IG1) (*.IG1);;SGFﾌｧｲﾙ(*.SGF) (*.SGF)"));
        SettingsForm form;
        QVERIFY(dialog.collect(form));
        // QColor(0,0,255) is stored with blue in the high byte: 0x0000FF becomes 0xFF0000.
        QCOMPARE(form.mainColor, 0xFF0000);  // blue is the high byte
        QCOMPARE(form.bgFile, std::string("/pictures/board.jpg"));
        // firstDir keeps only the folder of the picked file, with a trailing '/'.
        QCOMPARE(form.firstDir, std::string("/pictures/"));
        QCOMPARE(form.boardBlack, std::to_string(0xFF0000));
        // Untouched swatches keep what the board had.
        QCOMPARE(form.boardBackground, std::string());
        RecordingHost host;
        applySettingsForm(form, settings, game, host);
        QCOMPARE(game.settings.backgroundColour, std::string("255"));
        QCOMPARE(game.settings.blackColour, std::to_string(0xFF0000));
        QCOMPARE(game.settings.whiteColour, std::string());
    }

    // Deleting row 3 moves entries 4..15 up one slot and empties the last slot.
    void historyDeleteMovesTheRestUp() {
        TIniFileAccess dialog;
        Settings settings;
        GameState game;
        for (int i = 0; i < kHistorySize; ++i) {
            settings.history[i] = "/r/" + std::to_string(i) + ".IG1";
        }
        dialog.fill(settingsFormFrom(settings, game));
        dialog.history->setCurrentRow(3);
        dialog.deleteHistoryEntry();
        SettingsForm form;
        QVERIFY(dialog.collect(form));
        QCOMPARE(form.history[2], std::string("/r/2.IG1"));
        QCOMPARE(form.history[3], std::string("/r/4.IG1"));
        QCOMPARE(form.history[14], std::string("/r/15.IG1"));
        QCOMPARE(form.history[15], std::string());
    }

    // Apply calls the host in this order: style, history, names, players, changed mark. Index 2
    // gives style 3, the empty second player gives "player =", and header lines are split at
    // newlines.
    void okAppliesInItsOrder() {
        Settings settings;
        GameState game;
        game.settings.textBoardStyle = 0;
        SettingsForm form = settingsFormFrom(settings, game);
        TIniFileAccess dialog;
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.defaultStyle->setCurrentIndex(2);
            emit dialog.defaultStyle->activated(2);
            dialog.blackName->setText("abc");
            dialog.blackId->setText("A1");
            dialog.header->setPlainText("第1局\n解説");
            dialog.myName->setText("me");
            dialog.options->item(1)->setCheckState(Qt::Checked);
            dialog.okButton->click();
        });
        QVERIFY(dialog.execute(form));
        RecordingHost host;
        applySettingsForm(form, settings, game, host);
        QCOMPARE(host.steps, QStringList({"style 3", "history", "names abc/", "player abc=A1",
                                          "player =", "modified"}));
        QCOMPARE(settings.textBoardStyle, 3);
        QCOMPARE(game.settings.textBoardStyle, 0);  // its list was not touched
        QCOMPARE(game.settings.headerLines, (std::vector<std::string>{"第1局", "解説"}));
        QCOMPARE(game.blackName, std::string("abc"));
        QCOMPARE(settings.myName, std::string("me"));
        QVERIFY(settings.opt2);
        QVERIFY(!settings.opt1);
    }

    // Cancel makes execute return false and leaves form as it was, even after a field was edited.
    void cancelChangesNothing() {
        Settings settings;
        GameState game;
        SettingsForm form = settingsFormFrom(settings, game);
        const SettingsForm before = form;
        TIniFileAccess dialog;
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.myName->setText("changed");
            dialog.cancelButton->click();
        });
        QVERIFY(!dialog.execute(form));
        QCOMPARE(form.myName, before.myName);
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
