// Pictures of the board: "kestrow-tool image" of a real game as PNG (the stones' colours at their
// centres, against the game's reference position) and as SVG (read by an XML parser, one circle
// per stone), its refusals, and the same pictures from the board's painter in the program.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

#include "engine/orientation.h"
#include "records/record_load.h"
#include "test_support.h"
#include "tool_common.h"
#include "ui/board/board_picture.h"
#include "ui/board/fonts.h"
#include "ui/core/board_geometry.h"

namespace kestrow {
namespace {

const char* const kGameName = "aigo-2019-China-Securities-Cup-World-AI-WEIQI-Open-0018";

struct ToolRun {
    int exitCode = -1;
    QString err;
};

ToolRun RunTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(KESTROW_TOOL_PATH), arguments);
    if (!tool.waitForFinished(60000)) {
        return {};
    }
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

// The stones of a position as rows of '.', 'X', 'O', top row first.
using Rows = std::vector<std::string>;

// The reference position of a sample game as the program shows it: as it stands, since SGF
// points are read as the standard has them.
std::optional<Rows> ReferenceView(const std::filesystem::path& sample, const std::string& name) {
    const auto reference = test::ReadReferencePosition(sample / "refs" / (name + ".final.txt"));
    if (!reference) {
        return std::nullopt;
    }
    return reference->rows;
}

// The view point of the record's last move, as the program loads the record.
Point LastMovePoint(const std::string& path) {
    GameState game;
    RecordText text;
    std::vector<std::string> comment;
    if (!OpenRecordFile(game, text, comment, path).ok()) {
        return kNoMove;
    }
    tool::ShowPosition(game, {});
    return RecordToView(game, game.moves[game.currentMove]);
}

// The centre pixel of view point (c, r) on a square picture of the side.
QPoint Centre(int side, int size, int c, int r) {
    const BoardGeometry g = ComputeBoardGeometry(side, side, size);
    const PixelRect surface = g.stoneSurface();
    return {surface.left + c * g.cell - g.half, surface.top + r * g.cell - g.half};
}

// Checks every stone's centre (and beside the last move's mark) on a PNG of the position.
void CheckStoneColours(const QImage& image, const Rows& rows, Point lastMove) {
    const int size = static_cast<int>(rows.size());
    const int half = ComputeBoardGeometry(image.width(), image.width(), size).half;
    int stones = 0;
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) {
            const char stone = rows[r - 1][c - 1];
            if (stone == '.') {
                continue;
            }
            ++stones;
            const QColor own = stone == 'X' ? QColor(Qt::black) : QColor(Qt::white);
            const QColor other = stone == 'X' ? QColor(Qt::white) : QColor(Qt::black);
            const QPoint centre = Centre(image.width(), size, c, r);
            if (Point{c, r} == lastMove) {
                // The last move's mark, in the other colour, covers the centre.
                QCOMPARE(image.pixelColor(centre), other);
                QCOMPARE(image.pixelColor(centre + QPoint(half * 3 / 4, 0)), own);
            } else {
                QCOMPARE(image.pixelColor(centre), own);
            }
        }
    }
    QVERIFY(stones > 100);
}

// Circles of the stones' radius in an SVG, by fill colour (the fill is set on the enclosing group
// or on the circle itself).
std::map<QString, int> StoneCircles(const QByteArray& svg, double radius, QString* error) {
    std::map<QString, int> byFill;
    QXmlStreamReader xml(svg);
    std::vector<QString> fills{QString()};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString fill = attributes.hasAttribute(QStringLiteral("fill"))
                                     ? attributes.value(QStringLiteral("fill")).toString()
                                     : fills.back();
            fills.push_back(fill);
            if (xml.name() == QStringLiteral("circle") &&
                qFuzzyCompare(attributes.value(QStringLiteral("r")).toDouble(), radius)) {
                ++byFill[fill];
            }
        } else if (xml.isEndElement()) {
            fills.pop_back();
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
    }
    return byFill;
}

int Count(const Rows& rows, char stone) {
    int count = 0;
    for (const std::string& row : rows) {
        count += static_cast<int>(std::count(row.begin(), row.end(), stone));
    }
    return count;
}

}  // namespace

class BoardPictureTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_folder;

    QString out(const QString& name) const { return m_folder.filePath(name); }

    std::optional<std::filesystem::path> sample() const {
        const auto shared = test::SharedDataDir();
        if (!shared) {
            return std::nullopt;
        }
        return *shared / "sgf-sample";
    }

  private slots:
    // The program's faces, with which the tool draws the labels.
    void initTestCase() { SetUpApplicationLook(); }

    void realGameAsPngHasTheStonesColoursAtTheirCentres() {
        const auto folder = sample();
        if (!folder) {
            QSKIP("../shared/data/sgf-sample is not beside the project: no real game to draw");
        }
        const std::string record = (*folder / (std::string(kGameName) + ".sgf")).string();
        const auto rows = ReferenceView(*folder, kGameName);
        QVERIFY(rows);
        for (const int side : {640, 333}) {
            const QString png = out(QStringLiteral("game-%1.png").arg(side));
            const ToolRun run = RunTool({QStringLiteral("image"), QString::fromStdString(record),
                                         QStringLiteral("--size"), QString::number(side),
                                         QStringLiteral("-o"), png});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
            const QImage image(png);
            QCOMPARE(image.size(), QSize(side, side));
            CheckStoneColours(image, *rows, LastMovePoint(record));
        }
    }

    void realGameAsSvgHasOneCirclePerStone() {
        const auto folder = sample();
        if (!folder) {
            QSKIP("../shared/data/sgf-sample is not beside the project: no real game to draw");
        }
        const std::string record = (*folder / (std::string(kGameName) + ".sgf")).string();
        const auto rows = ReferenceView(*folder, kGameName);
        QVERIFY(rows);
        const QString svg = out(QStringLiteral("game.svg"));
        const ToolRun run = RunTool(
            {QStringLiteral("image"), QString::fromStdString(record), QStringLiteral("-o"), svg});
        QCOMPARE(run.exitCode, 0);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const int half = ComputeBoardGeometry(640, 640, 19).half;
        const std::map<QString, int> circles = StoneCircles(file.readAll(), half - 0.5, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(circles.size(), size_t{2});
        QCOMPARE(circles.at(QStringLiteral("#000000")), Count(*rows, 'X'));
        QCOMPARE(circles.at(QStringLiteral("#ffffff")), Count(*rows, 'O'));
    }

    // The tool draws with the program's painter: its PNG equals the painter's picture of the
    // same position, turned and numbered as asked.
    void toolAndPainterDrawTheSamePicture() {
        const QString record = out(QStringLiteral("small.sgf"));
        {
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("(;GM[1]SZ[9];B[cc];W[gc];B[ce];W[gg];B[dg])");
        }
        const QString png = out(QStringLiteral("small.png"));
        const ToolRun run = RunTool(
            {QStringLiteral("image"), record, QStringLiteral("--move"), QStringLiteral("4"),
             QStringLiteral("--orientation"), QStringLiteral("1"), QStringLiteral("--numbers"),
             QStringLiteral("--size"), QStringLiteral("300"), QStringLiteral("-o"), png});
        QCOMPARE(run.exitCode, 0);

        GameState game;
        RecordText text;
        std::vector<std::string> comment;
        QVERIFY(OpenRecordFile(game, text, comment, record.toStdString()).ok());
        tool::ShowPosition(game, {4, 1});
        game.showNumbers = true;
        BoardOverlay overlay;
        overlay.markShown = true;
        overlay.cursorShown = false;
        BoardLook look = applyBoardLook(Settings{}, game);
        look.picture = QImage();
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32),
                 BoardPictureImage(300, game, look, overlay));
    }

    void badRequestsWriteNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("picture type") << QStringList{QStringLiteral("-o"), out("x.jpg")} << 2;
        QTest::newRow("no output") << QStringList{} << 2;
        QTest::newRow("too small") << QStringList{QStringLiteral("--size"), QStringLiteral("10"),
                                                  QStringLiteral("-o"), out("x.png")}
                                   << 2;
        QTest::newRow("too large")
            << QStringList{QStringLiteral("--size"), QStringLiteral("100000"), QStringLiteral("-o"),
                           out("x.png")}
            << 2;
        QTest::newRow("orientation")
            << QStringList{QStringLiteral("--orientation"), QStringLiteral("8"),
                           QStringLiteral("-o"), out("x.png")}
            << 2;
        QTest::newRow("missing folder")
            << QStringList{QStringLiteral("-o"), out(QStringLiteral("none/x.png"))} << 1;
    }

    void badRequestsWriteNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const QString record = out(QStringLiteral("tiny.sgf"));
        {
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("(;GM[1]SZ[9];B[cc])");
        }
        const ToolRun run = RunTool(QStringList{QStringLiteral("image"), record} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);  // one line that says why
        QVERIFY(!QFile::exists(out(QStringLiteral("x.png"))));
        QVERIFY(!QFile::exists(out(QStringLiteral("x.jpg"))));
    }

    void unreadableRecordIsReported() {
        const QString record = out(QStringLiteral("broken.sgf"));
        {
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a record");
        }
        const ToolRun run = RunTool(
            {QStringLiteral("image"), record, QStringLiteral("-o"), out(QStringLiteral("b.png"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(!QFile::exists(out(QStringLiteral("b.png"))));
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::BoardPictureTest)
#include "board_picture_test.moc"
