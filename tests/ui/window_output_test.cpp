// The main window on paper and in pictures: "印刷(&P)" prints the client area's snapshot to a PDF
// file as one page, scaled by the printer's resolution, from the top left of the printable area
// and cut off (not shrunk) at the page edge; cancelling prints nothing; a failing printer is
// reported. "碁盤を画像で保存…" saves the same picture kestrow-tool draws.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "message_boxes.h"
#include "records/record_load.h"
#include "scripted_dialogs.h"
#include "ui/board/board_widget.h"
#include "ui/board/fonts.h"
#include "ui/dialogs/window_printer.h"
#include "ui/window/main_window.h"

namespace kestrow {
namespace {

// Margins of 30 points: 40 pixels at 96 dots per inch, so that page pixels meet screen pixels.
constexpr double kMarginPoints = 30.0;

// Sets the printer to write a PDF file on A4 with the margins.
void ToPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                           QPageLayout::Point);
}

QString RunPoppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The bounding box of the pixels that are not white.
QRect InkBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The one image of a PDF file as pdfimages lists and extracts it: its pixels and the resolution
// at which the page shows them.
struct PdfImage {
    QImage pixels;
    int ppiX = 0;
    int ppiY = 0;
};

}  // namespace

class WindowOutputTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_folder;

    // Prints the window to a PDF file; the page rendered back at 96 dots per inch, the image on it
    // and the snapshot the window printed come back.
    QImage printAndRenderBack(TGoban& window, const QString& name, PdfImage* image,
                              QImage* snapshot) {
        const QString pdf = m_folder.filePath(name + QStringLiteral(".pdf"));
        test::ScriptOutput(window, [pdf](QPrinter& printer) {
            ToPdf(printer, pdf);
            return true;
        });
        *snapshot = window.clientAreaSnapshot();
        window.menus().print->trigger();
        if (!QFile::exists(pdf)) {
            return {};
        }
        const QString info = RunPoppler(QStringLiteral("pdfinfo"), {pdf});
        if (!info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) {
            qWarning("%s", qPrintable(info));
            return {};
        }
        // "page num type width height color comp bpc enc interp object ID x-ppi y-ppi ..."
        const QStringList list =
            RunPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (list.size() != 3) {
            qWarning("%s", qPrintable(list.join(QLatin1Char('\n'))));
            return {};
        }
        const QStringList columns = list[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        image->ppiX = columns.value(12).toInt();
        image->ppiY = columns.value(13).toInt();
        const QString prefix = m_folder.filePath(name + QStringLiteral("-image"));
        RunPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
        image->pixels =
            QImage(prefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
        const QString png = m_folder.filePath(name);
        RunPoppler(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, png});
        return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    static bool popplerMissing() {
        for (const char* tool : {"pdftoppm", "pdfinfo", "pdfimages"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                return true;
            }
        }
        return false;
    }

  private slots:
    void initTestCase() { SetUpApplicationLook(); }

    void printedSizeIsScaledFromNinetySixDotsPerInch() {
        QCOMPARE(PrintedSize(QSize(704, 543), 1200, 1200), QSize(8800, 6788));
        QCOMPARE(PrintedSize(QSize(704, 543), 600, 300), QSize(4400, 1697));  // 1696.875
        QCOMPARE(PrintedSize(QSize(100, 100), 96, 96), QSize(100, 100));
        QCOMPARE(PrintedSize(QSize(1, 3), 144, 144), QSize(2, 5));  // 1.5 and 4.5 round up
    }

    void printsTheSnapshotOnOnePageAtItsSize() {
        if (popplerMissing()) {
            QSKIP(
                "pdftoppm, pdfinfo and pdfimages (poppler-utils) are not installed: no page read");
        }
        GameDocument document(Settings{});
        TGoban window(document);
        window.resize(704, 543);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.board()->setBlinkInterval(0);
        QImage snapshot;
        PdfImage image;
        const QImage page = printAndRenderBack(window, QStringLiteral("window"), &image, &snapshot);
        QVERIFY(!page.isNull());
        QCOMPARE(page.size(), QSize(794, 1123));  // A4 at 96 dots per inch
        const QSize size = snapshot.deviceIndependentSize().toSize();
        QVERIFY(size.height() < 543);  // the menu bar is not part of the client area

        // The snapshot's own pixels, shown at 96 per inch: its screen size on paper.
        QCOMPARE(image.pixels, snapshot.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(image.ppiX, kScreenDotsPerInch);
        QCOMPARE(image.ppiY, kScreenDotsPerInch);
        // From the top left of the printable area.
        const int margin = qRound(kMarginPoints / 72 * 96);
        const QRect ink = InkBox(page);
        QVERIFY2(std::abs(ink.left() - margin) <= 1 && std::abs(ink.top() - margin) <= 1 &&
                     std::abs(ink.width() - size.width()) <= 1 &&
                     std::abs(ink.height() - size.height()) <= 1,
                 qPrintable(QStringLiteral("ink %1,%2 %3 x %4")
                                .arg(ink.left())
                                .arg(ink.top())
                                .arg(ink.width())
                                .arg(ink.height())));
    }

    void aWindowLargerThanThePageIsCutOffNotShrunk() {
        if (popplerMissing()) {
            QSKIP(
                "pdftoppm, pdfinfo and pdfimages (poppler-utils) are not installed: no page read");
        }
        GameDocument document(Settings{});
        TGoban window(document);
        window.resize(1400, 1300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.board()->setBlinkInterval(0);
        QImage snapshot;
        PdfImage image;
        const QImage page = printAndRenderBack(window, QStringLiteral("large"), &image, &snapshot);
        QVERIFY(!page.isNull());
        // Still 96 pixels to the inch, so the page edge cuts it off on the right and at the foot.
        QCOMPARE(image.pixels, snapshot.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(image.ppiX, kScreenDotsPerInch);
        QCOMPARE(image.ppiY, kScreenDotsPerInch);
        const QRect ink = InkBox(page);
        QCOMPARE(ink.right(), page.width() - 1);
        QCOMPARE(ink.bottom(), page.height() - 1);
    }

    void cancellingPrintsNothing() {
        GameDocument document(Settings{});
        TGoban window(document);
        const QString pdf = m_folder.filePath(QStringLiteral("cancelled.pdf"));
        bool asked = false;
        test::ScriptOutput(window, [&](QPrinter& printer) {
            ToPdf(printer, pdf);
            asked = true;
            return false;
        });
        window.toolBars().print->click();
        QVERIFY(asked);
        QVERIFY(!QFile::exists(pdf));
    }

    void aFailingPrinterIsReported() {
        GameDocument document(Settings{});
        GameState& game = document.game();
        TGoban window(document);
        const QString pdf = m_folder.filePath(QStringLiteral("no-such-folder/page.pdf"));
        test::ScriptOutput(window, [&](QPrinter& printer) {
            ToPdf(printer, pdf);
            return true;
        });
        const std::string labelBefore = game.moveLabel;
        test::BoxCloser boxes;
        window.menus().print->trigger();
        QCOMPARE(boxes.texts.size(), qsizetype{1});
        QVERIFY2(boxes.texts.front().contains(QStringLiteral("印刷")),
                 qPrintable(boxes.texts.front()));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(game.moveLabel, labelBefore);
    }

    void theBoardPictureIsTheToolsPicture() {
        const QString record = m_folder.filePath(QStringLiteral("game.sgf"));
        {
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("(;GM[1]SZ[13];B[cc];W[jj];B[cj];W[jc];B[gg];W[dd])");
        }
        GameDocument document(Settings{});
        GameState& game = document.game();
        TGoban window(document);
        window.resize(704, 543);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RecordText text;
        std::vector<std::string> comment;
        QVERIFY(OpenRecordFile(game, text, comment, record.toStdString()).ok());
        window.refreshFromGame();
        window.board()->redraw();

        for (const QString& name : {QStringLiteral("window.png"), QStringLiteral("window.svg")}) {
            const QString path = m_folder.filePath(name);
            test::ScriptOutput(window, {}, [path] { return path; });
            window.menus().boardPicture->trigger();
            QVERIFY(QFile::exists(path));
        }
        const int side = window.board()->boardGeometry().square;
        const QImage saved(m_folder.filePath(QStringLiteral("window.png")));
        QCOMPARE(saved.size(), QSize(side, side));

        const QString toolPicture = m_folder.filePath(QStringLiteral("tool.png"));
        QProcess tool;
        tool.start(QStringLiteral(KESTROW_TOOL_PATH),
                   {QStringLiteral("image"), record, QStringLiteral("--move"),
                    QString::number(game.currentMove), QStringLiteral("--size"),
                    QString::number(side), QStringLiteral("-o"), toolPicture});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 QImage(toolPicture).convertToFormat(QImage::Format_RGB32));

        QFile svg(m_folder.filePath(QStringLiteral("window.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().count("<circle") >= 6);
    }

    void aPictureNameOfAnotherTypeIsRefused() {
        GameDocument document(Settings{});
        TGoban window(document);
        const QString path = m_folder.filePath(QStringLiteral("board.jpg"));
        test::ScriptOutput(window, {}, [path] { return path; });
        test::BoxCloser boxes;
        window.menus().boardPicture->trigger();
        QCOMPARE(boxes.texts.size(), qsizetype{1});
        QVERIFY(!QFile::exists(path));
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::WindowOutputTest)
#include "window_output_test.moc"
