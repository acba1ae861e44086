// kestrow-tool's "image": the board of a record at a move as a PNG or SVG picture, drawn by the
// program's own board painter (built only with the windows).
#include <QGuiApplication>
#include <memory>

#include "records/record_load.h"
#include "records/record_text.h"
#include "tool_common.h"
#include "ui/board/board_picture.h"
#include "ui/board/fonts.h"
#include "ui/core/settings.h"

namespace kestrow::tool {
namespace {

constexpr int kDefaultPictureSide = 640;

// Qt's painting needs an application object; the picture is made without any screen.
std::unique_ptr<QGuiApplication> paintingApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // Qt's remarks (missing runtime folder and the like) are not the tool's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 3;
    static char name[] = "kestrow-tool";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    // The labels and numbers in the program's own face, as on the screen.
    InstallFontSubstitutions();
    QGuiApplication::setFont(PixelFont(kPGothic, 12));
    return application;
}

// The board's own colours from the record, or the defaults; no picture, so that the diagram is
// plain and small.
BoardLook diagramLook(const GameState& game) {
    BoardLook look = applyBoardLook(Settings{}, game);
    look.picture = QImage();
    return look;
}

}  // namespace

int RunImage(const Arguments& arguments, Output& output) {
    const std::optional<std::string> out = arguments.option("-o");
    if (arguments.positional.size() != 1 || !out) {
        return UsageError(output,
                          "使い方: kestrow-tool image FILE [--move N] [--orientation K] "
                          "[--numbers] [--size PIXELS] -o OUT.png|OUT.svg");
    }
    const std::string& path = arguments.positional[0];
    const std::optional<PictureFormat> format = PictureFormatOfPath(QString::fromStdString(*out));
    if (!format) {
        return UsageError(output, "画像の形式が分かりません（拡張子 .png か .svg）: " + *out);
    }
    int side = kDefaultPictureSide;
    if (const std::optional<std::string> text = arguments.option("--size")) {
        const std::optional<int> size = ParseNumber(*text);
        if (!size || *size < kMinPictureSide || *size > kMaxPictureSide) {
            return UsageError(output, "--size には " + std::to_string(kMinPictureSide) + " から " +
                                          std::to_string(kMaxPictureSide) +
                                          " を指定してください: " + *text);
        }
        side = *size;
    }
    const std::optional<PositionOptions> position = ParsePositionOptions(arguments, output);
    if (!position) {
        return kExitUsage;
    }
    if (!RecordFormatOfPath(path)) {
        return UsageError(output, "棋譜の形式が分かりません（拡張子 .IG1 か .SGF）: " + path);
    }
    auto game = std::make_unique<GameState>();
    RecordText text;
    std::vector<std::string> comment;
    if (RecordResult opened = OpenRecordFile(*game, text, comment, path); !opened.ok()) {
        return BadInput(output, opened.error);
    }
    ShowPosition(*game, *position);
    game->showNumbers = arguments.flag("--numbers");

    const std::unique_ptr<QGuiApplication> application = paintingApplication();
    BoardOverlay overlay;
    overlay.markShown = true;
    overlay.cursorShown = false;
    const QByteArray bytes = BoardPictureBytes(*format, side, *game, diagramLook(*game), overlay);
    if (bytes.isEmpty()) {
        return BadInput(output, "画像を作れませんでした: " + *out);
    }
    const RecordResult written =
        WriteFileAtomically(*out, std::string_view(bytes.constData(), bytes.size()));
    return written.ok() ? kExitOk : BadInput(output, written.error);
}

}  // namespace kestrow::tool
