// TIniFileAccess: filling the four tabs, the colour and file pickers, the send target labels, the
// history list with "削除", and applying a confirmed dialog in its fixed order.
#include "ui/dialogs/settings_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>
#include <algorithm>

#include "text/cp932.h"
#include "text/forms.h"
#include "ui/board/fonts.h"
#include "ui/board/qt_convert.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/help_window.h"

namespace kestrow {

namespace {

// The value is kept in the "colour" property as a 0x00BBGGRR integer, which pickColour and collect
// read back. The style sheet only shows it, after conversion with ToQColor.
void showSwatch(QPushButton* swatch, int32_t value) {
    swatch->setProperty("colour", value);
    swatch->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }")
            .arg(ToQColor(value).name()));
}

// A square button of the given side length, used as a colour swatch.
QPushButton* makeSwatch(QWidget* parent, int size) {
    auto* swatch = new QPushButton(parent);
    swatch->setFixedSize(size, size);
    return swatch;
}

// Turns memo text into lines: empty text gives no lines. One final newline is dropped, so "a\nb\n"
// gives two lines, not three. Each line passes through StoredText, and the list stops at
// kMaxRecordLines.
std::vector<std::string> memoLines(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    std::vector<std::string> lines;
    if (text.isEmpty()) {
        return lines;
    }
    if (text.endsWith('\n')) {
        text.chop(1);
    }
    for (const QString& line : text.split('\n')) {
        if (static_cast<int>(lines.size()) == kMaxRecordLines) {
            break;  // only 256 places exist
        }
        lines.push_back(StoredText(s(line)));
    }
    return lines;
}

// The inverse of memoLines: the lines joined by '\n' with no final newline.
QString memoText(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list << q(line);
    }
    return list.join('\n');
}

// "背景の色", then "碁石の色" with 黒 and 白, each label before its swatch; then the extra
// widget, if any.
QHBoxLayout* colourRow(QWidget* page, QPushButton* background, QPushButton* black,
                       QPushButton* white, QWidget* extra = nullptr) {
    auto* colours = new QHBoxLayout;
    colours->addWidget(new QLabel(QStringLiteral("背景の色"), page));
    colours->addWidget(background);
    colours->addWidget(new QLabel(QStringLiteral("碁石の色"), page));
    colours->addWidget(new QLabel(QStringLiteral("黒"), page));
    colours->addWidget(black);
    colours->addWidget(new QLabel(QStringLiteral("白"), page));
    colours->addWidget(white);
    if (extra) {
        colours->addWidget(extra);
    }
    colours->addStretch();
    return colours;
}

// Items follow kTextBoardStyleCaptions, so index i stands for style i + 1.
QComboBox* styleBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const char* caption : kTextBoardStyleCaptions) {
        box->addItem(QString::fromUtf8(caption));
    }
    return box;
}

// Every text stored from the dialog passes through StoredText under this short name.
std::string cut(const std::string& text) {
    return StoredText(text);
}

}  // namespace

// Turns a filter of "caption|patterns" pairs into Qt's form: "Pictures|*.bmp;*.jpg|All|*.*" gives
// "Pictures (*.bmp *.jpg);;All (*.*)". A final part without a partner is dropped.
QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + " (" + parts[i + 1].split(';').join(' ') + ")";
    }
    return filters.join(";;");
}

// Copies general values from the settings and per-board values from the game. The size becomes
// decimal text for the editable box. An empty send target is shown as "なし".
SettingsForm settingsFormFrom(const Settings& settings, const GameState& game) {
    SettingsForm form;
    form.mainColor = settings.mainColor;
    form.blackColor = settings.blackColor;
    form.whiteColor = settings.whiteColor;
    form.charColor = settings.charColor;
    form.bgFile = settings.bgFile;
    form.defRoText = std::to_string(settings.defRo);
    form.firstDir = settings.firstDir;
    form.stoneWav = settings.stoneWav;
    form.boardPicture = game.settings.pictureFile;
    form.defaultStyle = settings.textBoardStyle;
    form.boardStyle = game.settings.textBoardStyle;
    form.header = game.settings.headerLines;
    form.footer = game.settings.footerLines;
    form.history = settings.history;
    form.blackName = game.blackName;
    form.blackId = game.blackId;
    form.whiteName = game.whiteName;
    form.whiteId = game.whiteId;
    form.sendTarget = game.settings.sendTarget.empty() ? "なし" : game.settings.sendTarget;
    form.sendId = game.settings.sendId;
    form.sendRoom = game.settings.sendRoom;
    form.myName = settings.myName;
    form.myId = settings.myId;
    form.opt1 = settings.opt1;
    form.opt2 = settings.opt2;
    return form;
}

// Captions for the two send fields of a known target. An empty caption hides its field. An unknown
// target gives nullopt for both, which leaves the captions unchanged and the fields shown (see
// sendTargetChanged).
SendFieldLabels sendFieldLabels(const std::string& target) {
    if (target == "なし") {
        return {"", ""};
    }
    if (target == "Forum") {
        return {"ﾌｫｰﾗﾑ名", "会議室番号"};
    }
    if (target == "NIFMail") {
        return {"送信先ID", "ハンドル"};
    }
    if (target == "InetMail") {
        return {"Address", ""};
    }
    if (target == "Patio") {
        return {"Patio ID", "PassWord"};
    }
    return {std::nullopt, std::nullopt};
}

// Text that is not an integer fails, with a message in error when one is asked for. An integer is
// clamped to 1..kMaxBoardSize: "0" and "-5" both give 1.
std::optional<int> defRoFromText(const std::string& text, std::string* error) {
    if (!IsIntegerText(text)) {
        if (error) {
            *error = ConversionErrorMessage(text);
        }
        return std::nullopt;
    }
    // Beyond the integer range counts as beyond 25 (or below 1).
    const int value = IntOrDefault(text, text.front() == '-' ? 1 : kMaxBoardSize);
    return std::clamp(value, 1, kMaxBoardSize);
}

// Applies values in a fixed order. Each host call comes after the values it reports have been
// stored, so the host sees the new state. The record is marked modified at the end in every case.
void applySettingsForm(const SettingsForm& form, Settings& settings, GameState& game,
                       SettingsApplyHost& host) {
    settings.mainColor = form.mainColor;
    settings.blackColor = form.blackColor;
    settings.whiteColor = form.whiteColor;
    settings.charColor = form.charColor;
    settings.bgFile = cut(form.bgFile);
    // A size that is not valid keeps the previous default.
    settings.defRo = defRoFromText(form.defRoText).value_or(settings.defRo);
    settings.firstDir = cut(form.firstDir);
    settings.stoneWav = cut(form.stoneWav);
    game.settings.pictureFile = cut(form.boardPicture);
    // The styles are taken only when the user picked one, so a style merely shown by fill is never
    // stored.
    if (form.defaultStyleChanged) {
        settings.textBoardStyle = form.defaultStyle;
    }
    if (form.boardStyleChanged) {
        game.settings.textBoardStyle = form.boardStyle;
    }
    // The host gets the style in effect: the board's own when it is positive, else the default.
    host.textBoardStyleChanged(game.settings.textBoardStyle > 0 ? game.settings.textBoardStyle
                                                                : settings.textBoardStyle);
    game.settings.headerLines = form.header;
    game.settings.footerLines = form.footer;
    settings.history = form.history;
    host.historyChanged();
    game.blackName = cut(form.blackName);
    game.blackId = cut(form.blackId);
    game.whiteName = cut(form.whiteName);
    game.whiteId = cut(form.whiteId);
    host.showPlayerNames(game.blackName, game.whiteName);
    host.addPlayer(game.blackName, game.blackId);
    host.addPlayer(game.whiteName, game.whiteId);
    // An empty value means no swatch was chosen this time, because fill clears them, so the board
    // keeps its colour.
    if (!form.boardBackground.empty()) {
        game.settings.backgroundColour = form.boardBackground;
    }
    if (!form.boardBlack.empty()) {
        game.settings.blackColour = form.boardBlack;
    }
    if (!form.boardWhite.empty()) {
        game.settings.whiteColour = form.boardWhite;
    }
    game.settings.sendTarget = cut(form.sendTarget);
    game.settings.sendId = cut(form.sendId);
    game.settings.sendRoom = cut(form.sendRoom);
    settings.myName = cut(form.myName);
    settings.myId = cut(form.myId);
    settings.opt1 = form.opt1;
    settings.opt2 = form.opt2;
    host.setRecordModified();
}

TIniFileAccess::TIniFileAccess(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("設定"));
    SetHelpTopic(this, 30);
    setFixedSize(366, 407);
    QFont font(kPGothic);
    font.setPixelSize(12);
    setFont(font);

    // Both pickers are replaceable members. By default they open the Qt dialogs; cancelling gives
    // nullopt, which leaves the field unchanged.
    chooseColour = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor colour = QColorDialog::getColor(initial, this);
        return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
    };
    chooseFile = [this](const QString& filter, const QString& folder) -> std::optional<QString> {
        const QString file =
            QFileDialog::getOpenFileName(this, QString(), folder, qtFileFilter(filter));
        return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    };

    tabs = new QTabWidget(this);
    tabs->setGeometry(4, 4, 358, 362);
    buildBoardTab();
    buildThisBoardTab();

    history = new QListWidget;
    QFont mincho(kMincho);
    mincho.setPixelSize(13);
    history->setFont(mincho);
    history->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click on the history list offers one action, 削除, which acts on the current row.
    connect(history, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(history);
        menu.addAction(QStringLiteral("削除"), this, [this] { deleteHistoryEntry(); });
        menu.exec(history->viewport()->mapToGlobal(pos));
    });
    // Tabs in order: 碁盤の設定 (0), この碁盤 (1), 履歴ﾌｧｲﾙ (2), オプション (3). Index 1 is shown first.
    tabs->addTab(history, QStringLiteral("履歴ﾌｧｲﾙ"));

    options = new QListWidget;
    // Item 0 is opt1 and item 1 is opt2; fill and collect address them by these indices.
    for (const char* option : {"前に打った石が消えてしまう", "ヘッダ2行目以降を碁盤の右に入れる"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(option), options);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    tabs->addTab(options, QStringLiteral("オプション"));
    tabs->setCurrentIndex(1);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(96, 374, 75, 25);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setGeometry(196, 374, 75, 25);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TIniFileAccess::buildBoardTab() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    mainSwatch = makeSwatch(page, 49);
    blackSwatch = makeSwatch(page, 33);
    whiteSwatch = makeSwatch(page, 33);
    charLabel = new QPushButton(QStringLiteral("文字の色"), page);
    charLabel->setFlat(true);
    // Row 0 holds the colours and spans all three columns.
    layout->addLayout(colourRow(page, mainSwatch, blackSwatch, whiteSwatch, charLabel), 0, 0, 1, 3);
    addFileRows(*layout, *page);
    addDefaultRows(*layout, *page);
    // The stretch on row 8 keeps the rows above packed at the top.
    layout->setRowStretch(8, 1);
    tabs->addTab(page, QStringLiteral("碁盤の設定"));
    connectBoardTab();
}

// The board picture, the stone sound and the record folder, each with its choose button.
void TIniFileAccess::addFileRows(QGridLayout& layout, QWidget& page) {
    // Takes the member pointers by reference, so each call sets that row's line edit and button.
    auto fileRow = [&](int row, const QString& caption, const QString& button, QLineEdit*& box,
                       QPushButton*& pushButton) {
        layout.addWidget(new QLabel(caption, &page), row, 0);
        box = new QLineEdit(&page);
        layout.addWidget(box, row, 1);
        pushButton = new QPushButton(button, &page);
        pushButton->setFixedWidth(48);
        layout.addWidget(pushButton, row, 2);
    };
    fileRow(1, QStringLiteral("碁盤の画像"), QStringLiteral("ﾌｧｲﾙ"), bgFile, bgFileButton);
    fileRow(2, QStringLiteral("石の音"), QStringLiteral("ﾌｧｲﾙ"), stoneWav, stoneWavButton);
    fileRow(3, QStringLiteral("棋譜フォルダ"), QStringLiteral("ﾌｫﾙﾀﾞ"), firstDir, firstDirButton);
}

// The default board size and text-board style, the handle name and the ID.
void TIniFileAccess::addDefaultRows(QGridLayout& layout, QWidget& page) {
    layout.addWidget(new QLabel(QStringLiteral("デフォルト盤"), &page), 4, 0);
    defRo = new QComboBox(&page);
    defRo->setEditable(true);
    defRo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : kDefRoItems) {
        defRo->addItem(q(item));
    }
    layout.addWidget(defRo, 4, 1);
    layout.addWidget(new QLabel(QStringLiteral("デフォルトテキスト碁盤"), &page), 5, 0);
    defaultStyle = styleBox(&page);
    layout.addWidget(defaultStyle, 5, 1, 1, 2);
    layout.addWidget(new QLabel(QStringLiteral("ハンドル名"), &page), 6, 0);
    myName = new QLineEdit(&page);
    layout.addWidget(myName, 6, 1, 1, 2);
    layout.addWidget(new QLabel(QStringLiteral("ID"), &page), 7, 0);
    myId = new QLineEdit(&page);
    layout.addWidget(myId, 7, 1, 1, 2);
}

void TIniFileAccess::connectBoardTab() {
    connect(mainSwatch, &QPushButton::clicked, this, [this] { pickColour(mainSwatch, nullptr); });
    connect(blackSwatch, &QPushButton::clicked, this, [this] { pickColour(blackSwatch, nullptr); });
    connect(whiteSwatch, &QPushButton::clicked, this, [this] { pickColour(whiteSwatch, nullptr); });
    // The text colour uses the same "colour" property but is shown as the label's text colour
    // rather than a background, so it does not go through pickColour.
    connect(charLabel, &QPushButton::clicked, this, [this] {
        if (const auto colour = chooseColour(ToQColor(charLabel->property("colour").toInt()))) {
            charLabel->setProperty("colour", FromQColor(*colour));
            charLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colour->name()));
        }
    });
    connect(bgFileButton, &QPushButton::clicked, this,
            [this] { pickFile(bgFile, kPictureFilter, false); });
    connect(stoneWavButton, &QPushButton::clicked, this,
            [this] { pickFile(stoneWav, kSoundFilter, false); });
    // The folder row picks a file with the dialog and keeps only its folder (see pickFile).
    connect(firstDirButton, &QPushButton::clicked, this,
            [this] { pickFile(firstDir, kRecordFolderFilter, true); });
    // activated fires only on the user's choice, so the selection made by fill does not count as a
    // change.
    connect(defaultStyle, &QComboBox::activated, this, [this] { m_defaultStyleChanged = true; });
}

void TIniFileAccess::buildThisBoardTab() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("碁盤の画像"), page), 0, 0);
    boardPicture = new QLineEdit(page);
    layout->addWidget(boardPicture, 0, 1, 1, 2);
    boardPictureButton = new QPushButton(QStringLiteral("ﾌｧｲﾙ"), page);
    boardPictureButton->setFixedWidth(48);
    layout->addWidget(boardPictureButton, 0, 3);

    boardBackgroundSwatch = makeSwatch(page, 33);
    boardBlackSwatch = makeSwatch(page, 33);
    boardWhiteSwatch = makeSwatch(page, 33);
    layout->addLayout(colourRow(page, boardBackgroundSwatch, boardBlackSwatch, boardWhiteSwatch), 1,
                      0, 1, 4);
    addRecordRows(*layout, *page);
    addSendRows(*layout, *page);
    tabs->addTab(page, QStringLiteral("この碁盤"));
    connectThisBoardTab();
}

// The players with their IDs, the header and footer, and the board's text-board style.
void TIniFileAccess::addRecordRows(QGridLayout& layout, QWidget& page) {
    auto nameRow = [&](int row, const QString& caption, QLineEdit*& name, QLineEdit*& id) {
        layout.addWidget(new QLabel(caption, &page), row, 0);
        name = new QLineEdit(&page);
        layout.addWidget(name, row, 1);
        layout.addWidget(new QLabel(QStringLiteral("ID"), &page), row, 2);
        id = new QLineEdit(&page);
        layout.addWidget(id, row, 3);
    };
    nameRow(2, QStringLiteral("黒番"), blackName, blackId);
    nameRow(3, QStringLiteral("白番"), whiteName, whiteId);

    layout.addWidget(new QLabel(QStringLiteral("ヘッダ"), &page), 4, 0);
    header = new QPlainTextEdit(&page);
    header->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout.addWidget(header, 4, 1, 1, 3);
    layout.addWidget(new QLabel(QStringLiteral("フッタ"), &page), 5, 0);
    footer = new QPlainTextEdit(&page);
    footer->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout.addWidget(footer, 5, 1, 1, 3);

    layout.addWidget(new QLabel(QStringLiteral("この碁盤のテキスト碁盤"), &page), 6, 0, 1, 2);
    boardStyle = styleBox(&page);
    layout.addWidget(boardStyle, 6, 2, 1, 2);
}

// Where the text board is sent: the target, its forum name and its room number.
void TIniFileAccess::addSendRows(QGridLayout& layout, QWidget& page) {
    layout.addWidget(new QLabel(QStringLiteral("送信先"), &page), 7, 0);
    sendTarget = new QComboBox(&page);
    sendTarget->setEditable(true);
    sendTarget->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& target : kSendTargets) {
        sendTarget->addItem(q(target));
    }
    layout.addWidget(sendTarget, 7, 1);
    sendIdLabel = new QLabel(QStringLiteral("ﾌｫｰﾗﾑ名"), &page);
    layout.addWidget(sendIdLabel, 8, 0);
    sendId = new QLineEdit(&page);
    layout.addWidget(sendId, 8, 1);
    sendRoomLabel = new QLabel(QStringLiteral("会議室番号"), &page);
    layout.addWidget(sendRoomLabel, 8, 2);
    sendRoom = new QLineEdit(&page);
    layout.addWidget(sendRoom, 8, 3);
}

void TIniFileAccess::connectThisBoardTab() {
    connect(boardPictureButton, &QPushButton::clicked, this,
            [this] { pickFile(boardPicture, kPictureFilter, false); });
    connect(boardBackgroundSwatch, &QPushButton::clicked, this,
            [this] { pickColour(boardBackgroundSwatch, &m_boardBackground); });
    connect(boardBlackSwatch, &QPushButton::clicked, this,
            [this] { pickColour(boardBlackSwatch, &m_boardBlack); });
    connect(boardWhiteSwatch, &QPushButton::clicked, this,
            [this] { pickColour(boardWhiteSwatch, &m_boardWhite); });
    connect(boardStyle, &QComboBox::activated, this, [this] { m_boardStyleChanged = true; });
    connect(sendTarget, &QComboBox::currentTextChanged, this, &TIniFileAccess::sendTargetChanged);
}

// The start colour is the swatch's stored value. For per-board swatches, boardValue receives the
// choice as decimal text, and applySettingsForm applies it only when it is not empty. General
// swatches pass null and are read from the property by collect.
void TIniFileAccess::pickColour(QPushButton* swatch, std::string* boardValue) {
    const QColor initial = ToQColor(swatch->property("colour").toInt());
    if (const std::optional<QColor> colour = chooseColour(initial)) {
        showSwatch(swatch, FromQColor(*colour));
        if (boardValue) {
            *boardValue = std::to_string(FromQColor(*colour));
        }
    }
}

void TIniFileAccess::pickFile(QLineEdit* box, const QString& filter, bool folderOnly) {
    const QString current = box->text();
    // For a file, the dialog opens in the folder of the current file; for a folder row, the text
    // itself is the folder.
    const QString folder = folderOnly ? current : QFileInfo(current).absolutePath();
    if (const std::optional<QString> file = chooseFile(filter, folder)) {
        // A folder row stores the chosen file's folder with a trailing "/".
        box->setText(folderOnly ? QFileInfo(*file).absolutePath() + "/" : *file);
    }
}

void TIniFileAccess::sendTargetChanged(const QString& target) {
    const SendFieldLabels labels = sendFieldLabels(s(target));
    auto show = [](QLabel* label, QLineEdit* field, const std::optional<std::string>& caption) {
        if (caption) {
            label->setText(q(*caption));
        }
        // A field is shown when its caption is unknown (nullopt) or not empty. "なし" hides both
        // fields; "InetMail" hides only the second.
        const bool visible = !caption || !caption->empty();
        label->setVisible(visible);
        field->setVisible(visible);
    };
    show(sendIdLabel, sendId, labels.first);
    show(sendRoomLabel, sendRoom, labels.second);
}

// Removes the selected entry and appends an empty one, so the list keeps its length. Without a
// current row it does nothing.
void TIniFileAccess::deleteHistoryEntry() {
    const int row = history->currentRow();
    if (row < 0) {
        return;
    }
    delete history->takeItem(row);
    history->addItem(QString());
}

void TIniFileAccess::fill(const SettingsForm& form) {
    showSwatch(mainSwatch, form.mainColor);
    showSwatch(blackSwatch, form.blackColor);
    showSwatch(whiteSwatch, form.whiteColor);
    charLabel->setProperty("colour", form.charColor);
    charLabel->setStyleSheet(QStringLiteral("color: %1;").arg(ToQColor(form.charColor).name()));
    bgFile->setText(q(form.bgFile));
    defRo->setEditText(q(form.defRoText));
    firstDir->setText(q(form.firstDir));
    stoneWav->setText(q(form.stoneWav));
    // An out-of-range default style shows as the nearest one, 1 or 4.
    defaultStyle->setCurrentIndex(std::clamp(form.defaultStyle, 1, 4) - 1);
    myName->setText(q(form.myName));
    myId->setText(q(form.myId));

    boardPicture->setText(q(form.boardPicture));
    // Per-board colour choices start empty each time. Each swatch shows the board's value, or the
    // general colour when that value is empty or not a number.
    m_boardBackground.clear();
    m_boardBlack.clear();
    m_boardWhite.clear();
    showSwatch(boardBackgroundSwatch, IntOrDefault(form.boardBackground, form.mainColor));
    showSwatch(boardBlackSwatch, IntOrDefault(form.boardBlack, form.blackColor));
    showSwatch(boardWhiteSwatch, IntOrDefault(form.boardWhite, form.whiteColor));
    blackName->setText(q(form.blackName));
    blackId->setText(q(form.blackId));
    whiteName->setText(q(form.whiteName));
    whiteId->setText(q(form.whiteId));
    header->setPlainText(memoText(form.header));
    footer->setPlainText(memoText(form.footer));
    // A board style outside 1..4 leaves nothing selected (index -1). collect then gives 0, which
    // counts only if the user picks a style.
    boardStyle->setCurrentIndex(form.boardStyle >= 1 && form.boardStyle <= 4 ? form.boardStyle - 1
                                                                             : -1);
    // The send labels are updated by a direct call rather than through a signal.
    sendTarget->setEditText(q(form.sendTarget));
    sendTargetChanged(q(form.sendTarget));
    sendId->setText(q(form.sendId));
    sendRoom->setText(q(form.sendRoom));

    history->clear();
    for (const std::string& entry : form.history) {
        history->addItem(q(entry));
    }
    options->item(0)->setCheckState(form.opt1 ? Qt::Checked : Qt::Unchecked);
    options->item(1)->setCheckState(form.opt2 ? Qt::Checked : Qt::Unchecked);
    // Cleared last, so only picks the user makes after filling count as style changes.
    m_defaultStyleChanged = false;
    m_boardStyleChanged = false;
    tabs->setCurrentIndex(1);
}

// The size is checked first. When it fails, the message is shown and the form is left unchanged.
bool TIniFileAccess::collect(SettingsForm& form) {
    std::string error;
    if (!defRoFromText(s(defRo->currentText()), &error)) {
        QMessageBox::critical(this, windowTitle(), q(error));
        return false;
    }
    form.mainColor = mainSwatch->property("colour").toInt();
    form.blackColor = blackSwatch->property("colour").toInt();
    form.whiteColor = whiteSwatch->property("colour").toInt();
    form.charColor = charLabel->property("colour").toInt();
    form.bgFile = s(bgFile->text());
    form.defRoText = s(defRo->currentText());
    form.firstDir = s(firstDir->text());
    form.stoneWav = s(stoneWav->text());
    form.boardPicture = s(boardPicture->text());
    form.defaultStyle = defaultStyle->currentIndex() + 1;
    form.defaultStyleChanged = m_defaultStyleChanged;
    form.boardStyle = boardStyle->currentIndex() + 1;
    form.boardStyleChanged = m_boardStyleChanged;
    form.header = memoLines(header);
    form.footer = memoLines(footer);
    // Exactly kHistorySize entries are written; rows beyond the list's count become empty strings.
    for (int i = 0; i < kHistorySize; ++i) {
        form.history[i] = i < history->count() ? cut(s(history->item(i)->text())) : std::string();
    }
    form.blackName = s(blackName->text());
    form.blackId = s(blackId->text());
    form.whiteName = s(whiteName->text());
    form.whiteId = s(whiteId->text());
    form.boardBackground = m_boardBackground;
    form.boardBlack = m_boardBlack;
    form.boardWhite = m_boardWhite;
    form.sendTarget = s(sendTarget->currentText());
    form.sendId = s(sendId->text());
    form.sendRoom = s(sendRoom->text());
    form.myName = s(myName->text());
    form.myId = s(myId->text());
    form.opt1 = options->item(0)->checkState() == Qt::Checked;
    form.opt2 = options->item(1)->checkState() == Qt::Checked;
    return true;
}

bool TIniFileAccess::execute(SettingsForm& form) {
    fill(form);
    PlaceCentredOnScreen(this);
    // An accepted dialog whose values fail the check is opened again with the user's entries kept.
    // Cancel returns false with the form unchanged.
    while (exec() == QDialog::Accepted) {
        if (collect(form)) {
            return true;
        }
    }
    return false;
}

}  // namespace kestrow
