// Parts of the main window: the logo and the toolbar pictures, the toolbar rows from the
// settings, the note panel's double-clicks, the panel's thickness after a drag, the hidden link
// keys.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>
#include <set>

#include "ui/board/board_widget.h"
#include "ui/board/fonts.h"
#include "ui/window/main_window.h"
#include "ui/window/result_box.h"
#include "ui/window/toolbar_icons.h"

namespace kestrow {
namespace {

// Pixels in the box whose colour passes the test.
template <typename Test>
int countPixels(const QImage& image, QRect box, Test test) {
    // The loops run from top to bottom and left to right inclusive, since QRect's bottom() and
    // right() are the last row and column inside the box.
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            n += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return n;
}

bool isBlue(const QColor& c) {
    // Each colour test requires alpha above 200, so transparent and faint edge pixels never match.
    return c.alpha() > 200 && c.blue() > 200 && c.red() < 80 && c.green() < 80;
}
bool isSilver(const QColor& c) {
    return c.alpha() > 200 && std::abs(c.red() - 0xC0) < 24 && std::abs(c.green() - 0xC0) < 24 &&
           std::abs(c.blue() - 0xC0) < 24;
}
bool isBlack(const QColor& c) {
    return c.alpha() > 200 && c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

QByteArray imageBytes(const QPixmap& pixmap) {
    // Converting to ARGB32 first means two pictures compare equal by their raw bytes only when
    // their pixels match.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()),
                      static_cast<qsizetype>(image.sizeInBytes()));
}

void writeSettings(const QByteArray& text) {
    // The settings file goes in the KESTROW_HOME folder, which is created if needed. QVERIFY here
    // only returns from this helper on failure.
    const QDir home(QString::fromLocal8Bit(qgetenv("KESTROW_HOME")));
    QDir().mkpath(home.absolutePath());
    QFile file(home.filePath(QStringLiteral("Kestrow.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

}  // namespace

class MainWindowPartsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    // An empty settings file before each test starts every window from defaults unless the test
    // writes its own settings.
    void init() { writeSettings(""); }

    void logo() {
        const QImage logo = DrawLogo().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(logo.size(), QSize(185, 40));
        // "ケストロウ" in blue from (4, 0) over its silver shadow four pixels lower right, and
        // "Ver1.54" in black from (130, 3); the rest stays transparent.
        QVERIFY(countPixels(logo, QRect(4, 0, 126, 40), isBlue) > 150);
        QVERIFY(countPixels(logo, QRect(8, 4, 126, 36), isSilver) > 40);
        // Nothing blue may appear left of x = 4, where the blue text starts.
        QCOMPARE(countPixels(logo, QRect(0, 0, 4, 40), isBlue), 0);
        QVERIFY(countPixels(logo, QRect(130, 3, 55, 14), isBlack) > 20);
        // The version text keeps to the top rows, so no black appears below row 20 in that area.
        QCOMPARE(countPixels(logo, QRect(130, 20, 55, 20), isBlack), 0);
        // The bottom-right corner pixel must stay fully transparent.
        QCOMPARE(logo.pixelColor(184, 39).alpha(), 0);
    }

    // Widened text is the plain text of the same face and size made heavier in place: more ink,
    // none of it beyond the plain text's box grown by the stroke.
    void widenedTextIsHeavierInThePlainTextsPlace_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("alignment");
        QTest::newRow("logo") << 12 << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("picture caption") << 10 << int(Qt::AlignCenter);
        QTest::newRow("large") << 20 << int(Qt::AlignCenter);
    }

    void widenedTextIsHeavierInThePlainTextsPlace() {
        QFETCH(int, size);
        QFETCH(int, alignment);
        const QString text = QStringLiteral("Ver1.54 計");
        // The plain and widened drawings share image size, font, pen and box, so the only
        // difference is the widening.
        const auto draw = [&](bool widened) {
            QImage image(120, 40, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setFont(PixelFont(kPGothic, size));
            p.setPen(Qt::black);
            const QRectF box(10, 5, 100, 30);
            if (widened) {
                DrawWidenedText(p, box, Qt::Alignment(alignment), kPGothic, size, text);
            } else {
                p.drawText(box, alignment, text);
            }
            return image;
        };
        const auto inked = [](const QColor& c) { return c.red() < 128; };
        const QImage plain = draw(false);
        const QImage widened = draw(true);
        const QRect all(0, 0, 120, 40);
        const int plainInk = countPixels(plain, all, inked);
        QVERIFY(plainInk > 30);
        // The widened text must have more than 1.25 times the ink of the plain text, computed in
        // integers.
        QVERIFY(countPixels(widened, all, inked) > plainInk * 5 / 4);
        QRect plainBox;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (inked(plain.pixelColor(x, y))) {
                    plainBox |= QRect(x, y, 1, 1);
                }
            }
        }
        // The stroke is size / 12 + 1: 2 px for 12 and 20, and 1 px for 10. The plain ink box
        // grows by that on every side, and all of the widened ink must fall inside it.
        const int stroke = size / 12 + 1;
        const QRect grown = plainBox.adjusted(-stroke, -stroke, stroke, stroke);
        QCOMPARE(countPixels(widened, all, inked), countPixels(widened, grown, inked));
    }

    void everyButtonHasItsOwnPicture() {
        std::set<QByteArray> seen;
        // Each icon value from 0 up to Resign's is drawn and checked.
        for (int i = 0; i <= static_cast<int>(ToolIcon::Resign); ++i) {
            const QPixmap picture = DrawToolPixmap(static_cast<ToolIcon>(i));
            QCOMPARE(picture.size(), QSize(kToolIconSize, kToolIconSize));
            const QImage image = picture.toImage();
            // More than 40 non-transparent pixels show that the picture is not blank.
            QVERIFY2(countPixels(image, image.rect(),
                                 [](const QColor& c) { return c.alpha() > 0; }) > 40,
                     qPrintable(QString::number(i)));
            // insert's second member is false when identical bytes were already seen, so two
            // matching pictures fail, with the message naming the index.
            QVERIFY2(seen.insert(imageBytes(picture)).second, qPrintable(QString::number(i)));
        }
    }

    void pressedButtonsShowTheirOtherPicture() {
        GameDocument document(Settings{});
        TGoban window(document);
        const ToolBars& bars = window.toolBars();
        for (QToolButton* button : {bars.count, bars.connect, bars.correct, bars.realTime,
                                    bars.sendGame, bars.spectate}) {
            const QSize size(kToolIconSize, kToolIconSize);
            // The Off and On states must give different pixmaps, so pressed buttons look
            // different.
            QVERIFY(imageBytes(button->icon().pixmap(size, QIcon::Normal, QIcon::Off)) !=
                    imageBytes(button->icon().pixmap(size, QIcon::Normal, QIcon::On)));
        }
        // Free placement cycles through four pictures, pressed while stones are put down.
        std::set<QByteArray> pictures;
        for (int i = 0; i < 4; ++i) {
            // The picture is taken before each click, so four clicks collect the four states in
            // turn.
            pictures.insert(imageBytes(bars.placement->icon().pixmap(QSize(24, 24))));
            bars.placement->click();
        }
        QCOMPARE(static_cast<int>(pictures.size()), 4);
        // The three game kinds are one group that may be left with none pressed.
        for (QToolButton* b : {bars.realTime, bars.sendGame, bars.spectate}) {
            b->setEnabled(true);
        }
        bars.realTime->click();
        // Pressing spectate after realTime releases realTime, so at most one game kind is pressed
        // at a time.
        bars.spectate->click();
        QVERIFY(!bars.realTime->isChecked());
        QVERIFY(bars.spectate->isChecked());
        bars.spectate->click();
        QVERIFY(!bars.spectate->isChecked());
    }

    void toolbarRowsFromTheSettings() {
        // The settings put the first two toolbars at top 2 and the link toolbar at top 38, a
        // second row. loadSettings reads this file.
        writeSettings("Width=1200\r\nBar1Top=2\r\nBar2Top=2\r\nBar3Top=38\r\nBar3Left=0\r\n");
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ToolBars& bars = window.toolBars();
        QCOMPARE(bars.standard->y(), bars.board->y());
        QVERIFY(bars.link->y() > bars.board->y());
        QVERIFY(bars.standard->x() < bars.board->x());
        std::array<int, 3> tops{};
        std::array<int, 3> lefts{};
        // The toolbar places are read back from the shown window into tops and lefts.
        ReadToolBarPlaces(window, bars, tops, lefts);
        QCOMPARE(tops[0], tops[1]);
        // The link toolbar must sit at least 30 px below the first row.
        QVERIFY(tops[2] >= tops[0] + 30);
        QVERIFY(lefts[1] > lefts[0]);
    }

    void aWideWindowKeepsTheToolbarsInOneRow() {
        writeSettings("Width=1200\r\n");
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ToolBars& bars = window.toolBars();
        QCOMPARE(bars.standard->y(), bars.board->y());
        QCOMPARE(bars.board->y(), bars.link->y());
        QVERIFY(bars.standard->x() < bars.board->x());
        QVERIFY(bars.board->x() < bars.link->x());
    }

    void notePanelDoubleClicks() {
        GameDocument document(Settings{});
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        NotePanel* notes = window.sidePanel()->notes();
        QVERIFY(!notes->comment->isVisible());
        // A double-click on the note panel opens the comment for editing. Focus arrives through
        // the event loop, hence the QTRY.
        QTest::mouseDClick(notes, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(notes->comment->isVisible());
        QVERIFY(!notes->comment->isReadOnly());
        QTRY_VERIFY(notes->comment->hasFocus());
        QTest::keyClicks(notes->comment, QStringLiteral("good game"));
        QCOMPARE(notes->comment->toPlainText(), QStringLiteral("good game"));
        QVERIFY(notes->comment->document()->isModified());
        QVERIFY(!window.recordModified());  // the comment keeps its own changed mark
        // A double-click on the editor's viewport closes it and makes it read-only again.
        QTest::mouseDClick(notes->comment->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!notes->comment->isVisible());
        QVERIFY(notes->comment->isReadOnly());
    }

    void thicknessAfterADragCarriesOver() {
        GameDocument document(Settings{});
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSplitter* splitter = window.splitter();
        // The panel is given 300 px, so the kept thickness can be checked against a known value.
        splitter->setSizes({splitter->width() - 8 - 300, 300});
        QCOMPARE(window.panelThickness(), 300);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(window.moveLabel(), Qt::Key_F4);
            // F4 moves the panel through positions 1, 2 and 0, returning to the start after three
            // presses. The thickness settles through events, so QTRY waits for it to be 300 again.
            QCOMPARE(window.panelPosition(), (i + 1) % 3);
            QTRY_COMPARE(window.panelThickness(), 300);
        }
    }

    void hiddenLinkKeysWorkTheButtons() {
        GameDocument document(Settings{});
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolButton* connect = window.toolBars().connect;
        // F6 on the move display toggles the connect button together with the pipopa menu action,
        // and a second F6 releases it.
        QTest::keyClick(window.moveLabel(), Qt::Key_F6);
        QVERIFY(connect->isChecked());
        QVERIFY(window.menus().pipopa->isChecked());
        QTest::keyClick(window.moveLabel(), Qt::Key_F6);
        QVERIFY(!connect->isChecked());
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::MainWindowPartsTest)
#include "main_window_parts_test.moc"
