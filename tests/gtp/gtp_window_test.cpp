// Kestrow's main window (offscreen) with the player "Game": the window hands each position over
// the link, starts Game1 (kestrow-gtp) from PATH when nobody serves GAME1, and plays its answers.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <fstream>
#include <memory>

#include "bridge.h"
#include "engine/orientation.h"
#include "engine/session.h"
#include "gtp_test_util.h"
#include "ui/core/settings.h"
#include "ui/window/main_window.h"
#include "ui/window/side_panel.h"

namespace kestrow {

class GtpWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<GameDocument> m_document;
    GameState* m_game = nullptr;
    std::unique_ptr<TGoban> m_window;

    // The user types "Game" into white's player box and presses Enter.
    void chooseGameForWhite() {
        QLineEdit* box = m_window->sidePanel()->info()->white.players->lineEdit();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "Game");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(m_game->externalPlayer);
        QCOMPARE(m_game->externalColour, Colour::White);
    }

  private slots:
    void initTestCase() {
        // Game1 is started from PATH, and reads its engine from the user folder.
        const QString bridgeFolder = QFileInfo(KESTROW_GTP_PATH).absolutePath();
        qputenv("PATH", (bridgeFolder + ":" + qgetenv("PATH")).toUtf8());
        const std::filesystem::path home = UserFolder();
        std::filesystem::create_directories(home);
        std::ofstream(home / kEngineSettingsFile) << "Engine=" << KESTROW_SCRIPTED_ENGINE << "\r\n";
    }

    void init() {
        m_document = std::make_unique<GameDocument>(DefaultSettings(DataFolder()));
        m_game = &m_document->game();
        m_window = std::make_unique<TGoban>(*m_document);
        m_window->show();
    }

    void cleanup() {
        m_window.reset();
        m_document.reset();
    }

    // In a mirrored and turned view every black move gets its answer: the scripted engine's first
    // empty point from the top left of the record.
    void gameForWhiteAnswersEveryMoveInATurnedView() {
        m_window->menus().mirrorLeftRight->trigger();
        m_window->menus().rotateRight->trigger();
        chooseGameForWhite();
        const std::vector<Point> blackMoves{{1, 1}, {4, 4}, {16, 16}};
        for (size_t k = 0; k < blackMoves.size(); ++k) {
            const int blackMove = static_cast<int>(2 * k + 1);
            QVERIFY(MakeMove(*m_game, RecordToView(*m_game, blackMoves[k]), blackMove - 1,
                             MoveSource::LocalUser)
                        .played());
            QTRY_COMPARE_WITH_TIMEOUT(m_game->currentMove, blackMove + 1, 10000);
        }
        QCOMPARE(m_game->moves[2], (Point{2, 1}));
        QCOMPARE(m_game->moves[4], (Point{3, 1}));
        QCOMPARE(m_game->moves[6], (Point{4, 1}));
        QCOMPARE(test::RecordBoardText(*m_game).substr(0, 5), "XOOO.");
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::GtpWindowTest)
#include "gtp_window_test.moc"
