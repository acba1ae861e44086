// The editor window's construction, its look from the settings, opening it on the clipboard, and
// closing it with the settings written and the unsaved-changes question.
#include "memo/window/memo_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kestrow {
namespace {

// Settings store a colour with red in the low byte, green in the next and blue in the third. For
// example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF. The masks ignore anything above
// bit 23.
QColor colourOf(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The inverse of colourOf: the alpha is dropped, so any opaque colour survives the round trip
// unchanged.
int32_t bgrOf(const QColor& colour) {
    return static_cast<int32_t>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

// "\r\n" in the program's messages is a line break.
QString messageText(const QString& text) {
    // QString::replace changes its object in place, so the const parameter is copied first.
    QString lines = text;
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The two filters are separated by ";;" as QFileDialog expects, and the first one is preselected.
const QString kFileFilter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ (*.txt);;全てのﾌｧｲﾙ (*)");

}  // namespace

// The settings are loaded first because applyLook and setGeometry read them. m_startSettings keeps
// this loaded copy for writeSettings to compare against. buildWindow must run before
// connectCommands, because the connections use the panels and m_menus it creates.
TMemoComp::TMemoComp(std::filesystem::path userFolder, QWidget* parent)
    : QMainWindow(parent), m_userFolder(std::move(userFolder)) {
    m_settings = LoadMemoSettings(m_userFolder / kMemoSettingsFileName);
    m_startSettings = m_settings;
    setWindowTitle(QString::fromUtf8(kMemoWindowCaption));
    buildWindow();
    installPlatformDialogs();
    connectCommands();
    applyLook();
    setGeometry(m_settings.left, m_settings.top, m_settings.width, m_settings.height);
}

TMemoComp::~TMemoComp() = default;

// The panels are stacked above the text area. Stretch factor 1 gives the text area all spare
// height, and zero margins and spacing leave no gaps.
void TMemoComp::buildWindow() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_send = new SendPanel(central);
    m_lineWidth = new LineWidthPanel(central);
    m_naming = new NamingPanel(central);
    m_text = new MemoTextArea(central);
    layout->addWidget(m_send);
    layout->addWidget(m_lineWidth);
    layout->addWidget(m_naming);
    layout->addWidget(m_text, 1);
    setCentralWidget(central);

    m_caret = new QLabel(this);
    m_caret->setMinimumWidth(50);
    statusBar()->addWidget(m_caret);
    m_menus = BuildMemoMenus(*menuBar(), m_text);
    // The text area's context menu event shows this pop-up.
    m_text->setPopupMenu(m_menus.popup);
    m_text->setFocus();
    // The cursorPositionChanged connection is made later in connectCommands, so the first status
    // text is set here explicitly.
    updateCaretStatus();
}

void TMemoComp::installPlatformDialogs() {
    // Each dialog member is a std::function that this method fills with the platform's dialog. An
    // empty string from QFileDialog means the user cancelled, which becomes nullopt.
    openFileDialog = [this](const QString& folder) -> std::optional<QString> {
        const QString file = QFileDialog::getOpenFileName(this, QString(), folder, kFileFilter);
        return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    };
    saveFileDialog = [this](const QString& folder, const QString& name) -> std::optional<QString> {
        // A relative proposed name is joined to the folder so the dialog opens there. An absolute
        // name, such as a caption that already names a file, is used as it is.
        const QString start = QFileInfo(name).isAbsolute() ? name : folder + '/' + name;
        // The editor asks its own question once the extension is settled.
        const QString file = QFileDialog::getSaveFileName(
            this, QString(), start, kFileFilter, nullptr, QFileDialog::DontConfirmOverwrite);
        return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    };
    // Yes is the default button, so Enter answers yes.
    question = [this](const QString& text, QMessageBox::StandardButtons buttons) {
        return QMessageBox::warning(this, QApplication::applicationName(), messageText(text),
                                    buttons, QMessageBox::Yes);
    };
    showError = [this](const QString& text) {
        QMessageBox::critical(this, QApplication::applicationName(), messageText(text));
    };
    showInformation = [this](const QString& text) {
        QMessageBox::information(this, QApplication::applicationName(), messageText(text));
    };
    fontDialog = [this](const QFont& font) -> std::optional<QFont> {
        bool ok = false;
        // ok stays false when the font dialog is cancelled.
        const QFont chosen = QFontDialog::getFont(&ok, font, this);
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    };
    colourDialog = [this](const QColor& colour) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(colour, this);
        // QColorDialog returns an invalid colour when cancelled.
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };
    today = [] { return QDate::currentDate(); };
}

void TMemoComp::connectCommands() {
    const MemoMenus& m = m_menus;
    connect(m.open, &QAction::triggered, this, [this] { openFile(); });
    connect(m.save, &QAction::triggered, this, [this] { save(); });
    connect(m.saveAs, &QAction::triggered, this, [this] { saveAs(); });
    // Exit goes through close(), so closeEvent still writes the settings and asks about unsaved
    // text.
    connect(m.exit, &QAction::triggered, this, &QWidget::close);

    connect(m.undo, &QAction::triggered, m_text, &QPlainTextEdit::undo);
    connect(m.cut, &QAction::triggered, m_text, &QPlainTextEdit::cut);
    connect(m.copy, &QAction::triggered, m_text, &QPlainTextEdit::copy);
    connect(m.paste, &QAction::triggered, m_text, &QPlainTextEdit::paste);
    connect(m.selectAll, &QAction::triggered, m_text, &QPlainTextEdit::selectAll);
    // The numbers are the box variants: 1 and 5 are the right-side forms, and 2 and 5 are the
    // quoted ones. Cut uses only 0 and 1.
    connect(m.boxCut, &QAction::triggered, this, [this] { boxCut(0); });
    connect(m.boxCutRight, &QAction::triggered, this, [this] { boxCut(1); });
    connect(m.boxCopy, &QAction::triggered, this, [this] { boxCopy(0); });
    connect(m.boxCopyRight, &QAction::triggered, this, [this] { boxCopy(1); });
    connect(m.quotedBoxCopy, &QAction::triggered, this, [this] { boxCopy(2); });
    connect(m.quotedBoxCopyRight, &QAction::triggered, this, [this] { boxCopy(5); });
    connect(m.boxPaste, &QAction::triggered, this, [this] { boxPaste(false); });
    connect(m.quotedBoxPaste, &QAction::triggered, this, [this] { boxPaste(true); });
    connect(m.popupQuotedBoxPaste, &QAction::triggered, this, [this] { boxPaste(true); });
    connect(m.reflow, &QAction::triggered, this, [this] { reflow(false); });
    connect(m.reflowBoard, &QAction::triggered, this, [this] { reflow(true); });

    connect(m.font, &QAction::triggered, this, [this] {
        if (const std::optional<QFont> font = fontDialog(m_text->font())) {
            m_settings.fontName = font->family().toStdString();
            // QFont::pointSize is -1 for a font sized in pixels, so the stored size is kept at
            // least 1.
            m_settings.fontSize = std::max(1, font->pointSize());
            m_settings.fontStyle = FontStyleValue(
                {font->bold(), font->italic(), font->underline(), font->strikeOut()});
            applyLook();
        }
    });
    // The chosen colour replaces settings.color, which applyLook uses as the text background. The
    // font colour is left unchanged.
    connect(m.colour, &QAction::triggered, this, [this] {
        if (const std::optional<QColor> colour = colourDialog(colourOf(m_settings.color))) {
            m_settings.color = bgrOf(*colour);
            applyLook();
        }
    });
    connect(m.wordWrap, &QAction::toggled, m_text, &MemoTextArea::setWordWrap);
    connect(m.lineWidth, &QAction::triggered, this,
            [this] { m_lineWidth->showWidth(m_settings.lineWidth); });
    // A width below 1 is ignored. Focus returns to the text in either case.
    connect(m_lineWidth, &LineWidthPanel::widthChosen, this, [this](int width) {
        if (width >= 1) {
            m_settings.lineWidth = width;
        }
        m_text->setFocus();
    });
    connect(m.naming, &QAction::triggered, this,
            [this] { m_naming->showMode(m_settings.namesFromDate()); });
    connect(m_naming, &NamingPanel::modeChosen, this, [this](int mode) {
        m_settings.fileName = mode;
        m_text->setFocus();
    });
    connect(m.send, &QAction::triggered, this, [this] { SendMessage(); });
    connect(m.help, &QAction::triggered, this, [this] {
        // showHelp may be left unset, and calling an empty std::function would throw
        // std::bad_function_call.
        if (showHelp) {
            showHelp(kMemoHelpTopic);
        }
    });
    // F1 fires the help action, so it goes through the same guard as the menu item.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, m.help, &QAction::trigger);
    connect(m_text, &QPlainTextEdit::cursorPositionChanged, this, [this] { updateCaretStatus(); });
}

// The font is rebuilt from the settings every time, with its style flags decoded from the stored
// style value. QPalette::Base is the text area's background and QPalette::Text its font colour.
void TMemoComp::applyLook() {
    QFont font(QString::fromStdString(m_settings.fontName));
    font.setPointSize(m_settings.fontSize);
    const FontStyleFlags style = FontStyleOf(m_settings.fontStyle);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    m_text->setFont(font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, colourOf(m_settings.color));
    palette.setColor(QPalette::Text, colourOf(m_settings.fontColor));
    m_text->setPalette(palette);
}

void TMemoComp::OpenMemoEditor(const MemoEditorRequest& request) {
    // Any line ends of the clipboard become the editor's own.
    m_text->setPlainText(QString::fromStdString(
        JoinMemoText(SplitMemoText(QGuiApplication::clipboard()->text().toStdString()))));
    // The filled-in text is marked unmodified, so closing without editing it asks no
    // unsaved-changes question.
    m_text->document()->setModified(false);
    m_send->destination->setEditText(QString::fromStdString(request.destination));
    m_send->first->setText(QString::fromStdString(request.firstField));
    m_send->second->setText(QString::fromStdString(request.secondField));
    m_send->third->setText(QString::fromStdString(request.thirdField));
    m_send->title->setText(QString::fromStdString(request.title));
    // The caption is what save uses to decide whether a file is already named.
    setWindowTitle(QString::fromStdString(request.caption));
    m_naming->hide();
    m_send->applyLayout();
    m_callerTag = request.callerTag;
    m_text->moveCursor(QTextCursor::Start);
    updateCaretStatus();

    // Modality is set while the window is hidden; a minimised state is not restored, since a
    // window the program waits for must be seen.
    hide();
    // Only the main window's caller tag makes the window application-modal; every other tag leaves
    // it non-modal.
    setWindowModality(m_callerTag == kMainWindowCallerTag ? Qt::ApplicationModal : Qt::NonModal);
    // Any stored status other than "wsMaximized", minimised included, shows the window normally.
    if (m_settings.status == "wsMaximized") {
        showMaximized();
    } else {
        showNormal();
    }
    // raise and activateWindow bring a reused window to the front even if it was behind others.
    raise();
    activateWindow();
    m_text->setFocus();
}

void TMemoComp::updateCaretStatus() {
    m_caret->setText(m_text->caretStatus());
}

void TMemoComp::writeSettings() {
    // Maximised is tested first, then minimised. StoreMemoWindowState receives the start-up
    // settings together with the current geometry, passed in the order top, left, width, height.
    const MemoWindowState state = isMaximized()   ? MemoWindowState::Maximized
                                  : isMinimized() ? MemoWindowState::Minimized
                                                  : MemoWindowState::Normal;
    StoreMemoWindowState(m_settings, m_startSettings, state, geometry().top(), geometry().left(),
                         geometry().width(), geometry().height());
    const RecordResult written = SaveMemoSettings(m_settings, m_userFolder / kMemoSettingsFileName);
    // A failed write only shows the error; the close carries on.
    if (!written.ok()) {
        showError(QString::fromStdString(written.error));
    }
}

bool TMemoComp::confirmUnsavedText() {
    // Unmodified text needs no question and lets the command go on.
    if (!m_text->document()->isModified()) {
        return true;
    }
    const QMessageBox::StandardButton answer =
        question(QStringLiteral("文書が変更されています。\r\n保存しますか？"),
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A save that was cancelled or failed stops the command, so the text is not lost.
    return answer == QMessageBox::No || (answer == QMessageBox::Yes && save());
}

void TMemoComp::closeEvent(QCloseEvent* event) {
    // The settings are written before the question, so they are saved even when the user cancels
    // the close.
    writeSettings();
    if (!confirmUnsavedText()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace kestrow
