/*
 * Builds the side panel. SidePanel holds a splitter with InfoPanel, whose controls are placed by
 * fixed coordinates, and NotePanel, which holds the comment memo and the capture notes. arrange
 * moves the info controls for the bottom or a side position, turns the splitter and keeps the info
 * part's length across the change. Widgets whose fonts would load a face are created hidden, and
 * their fonts are set only when they are shown.
 */
#include "ui/window/side_panel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/board/fonts.h"

namespace kestrow {
namespace {

// Every row control has this height, so the boxes, buttons and combo boxes of a row line up.
constexpr int kRowHeight = 20;
// The upper bound used by setInfoLength for the info part's length.
constexpr int kMaxPanelLength = 32767;

QLabel* label(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // Labels are placed with move and no layout, so they are sized to their text here.
    l->adjustSize();
    return l;
}

// The boxes start empty; the window shows the game in them.
QLineEdit* readOnlyBox(int width, QWidget* parent, Qt::Alignment align = Qt::AlignRight) {
    // With no focus and no context menu the boxes only show values; the alignment asked for is
    // combined with vertical centring.
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedSize(width, kRowHeight);
    box->setAlignment(align | Qt::AlignVCenter);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px 2px; }"));
    return box;
}

// A pressed colour button shows the user's colour in red and bold.
const QString kColourButtonStyle = QStringLiteral(
    "QPushButton { color: black; font-weight: normal; padding: 0px; }"
    "QPushButton:checked { color: red; font-weight: bold; }");

}  // namespace

PlayerRow InfoPanel::makePlayerRow(const QString& caption, const QString& playersHint) {
    PlayerRow r;
    r.row = new QWidget(this);
    // The row is 179 pixels wide: the button takes 30 pixels at x 0 and the combo box 145 at x 34.
    r.row->setFixedSize(34 + 145, kRowHeight);
    r.colour = new QPushButton(caption, r.row);
    r.colour->setCheckable(true);
    r.colour->setFocusPolicy(Qt::NoFocus);
    r.colour->setGeometry(0, 0, 30, kRowHeight);
    r.colour->setStyleSheet(kColourButtonStyle);
    r.colour->setToolTip(QStringLiteral("ＲＴ碁、ＳＤ碁で自分の持ち番の方を押してください。"));
    r.players = new QComboBox(r.row);
    r.players->setEditable(true);
    r.players->setInsertPolicy(QComboBox::NoInsert);
    r.players->setGeometry(34, 0, 145, kRowHeight);
    r.players->setToolTip(playersHint);
    r.players->setFocusPolicy(Qt::ClickFocus);
    // The 128-pixel name box sits at the combo box's x and is raised over it, covering its text
    // part and leaving the combo box's right 17 pixels uncovered.
    r.name = readOnlyBox(128, r.row, Qt::AlignLeft);
    r.name->move(34, 0);
    r.name->setToolTip(playersHint);
    r.name->raise();
    return r;
}

InfoPanel::InfoPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("InfoPanel"));
    // A zero minimum lets the splitter shrink or collapse the panel fully.
    setMinimumSize(0, 0);
    setToolTip(QStringLiteral("パネルをダブルクリックすると\nパネルが下→左→右と移動します。"));
    resultBox = new ResultBox(this);
    buildPlayerRows();
    buildGameControls();
    buildCountsAndClocks();
    buildReplayControls();
    // The panel starts in the side layout until arrange places it otherwise.
    placeControls(kPanelRight);
}

void InfoPanel::buildPlayerRows() {
    black =
        makePlayerRow(QStringLiteral("黒番"), QStringLiteral("まね碁くんとAuto機能が入ってます。"));
    white = makePlayerRow(QStringLiteral("白番"), QStringLiteral("Auto機能が入ってます。"));
    // At most one colour button is down; both may be up.
    for (const Colour colour : {Colour::Black, Colour::White}) {
        // toggled also fires for setChecked, so unchecking the other button runs its handler with
        // down false, which does nothing; the two handlers cannot call each other in a loop.
        connect(player(colour).colour, &QPushButton::toggled, this, [this, colour](bool down) {
            if (down) {
                player(OtherColour(colour)).colour->setChecked(false);
            }
        });
    }
}

// Board size and handicap in one row, and the komi box the user may type in.
void InfoPanel::buildGameControls() {
    gameRow = new QWidget(this);
    gameRow->setFixedSize(190, kRowHeight);
    label(QStringLiteral("手合い"), gameRow)->move(0, 3);
    boardSize = readOnlyBox(48, gameRow);
    boardSize->move(40, 0);
    boardSize->setToolTip(
        QStringLiteral("3路から25路まで可能です。\n偶数盤で打つことも出来ます。"));
    label(QStringLiteral("置石"), gameRow)->move(100, 3);
    handicap = readOnlyBox(40, gameRow);
    handicap->move(128, 0);

    komiLabel = label(QStringLiteral("コミ"), this);
    // Unlike the read-only boxes, the komi box takes typing and focus.
    komi = new QLineEdit(this);
    komi->setFixedSize(48, kRowHeight);
    komi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    komi->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px 2px; }"));
    komi->setToolTip(QStringLiteral("コミはここに直接入れることも出来ます。"));
}

void InfoPanel::buildCountsAndClocks() {
    prisonersLabel = label(QStringLiteral("あげハマ"), this);
    blackLabel = label(QStringLiteral("黒"), this);
    blackPrisoners = readOnlyBox(36, this);
    whiteLabel = label(QStringLiteral("白"), this);
    whitePrisoners = readOnlyBox(36, this);

    clockLabel = label(QStringLiteral("持ち時間"), this);
    const QString clockHint = QStringLiteral("持ち時間はＲＴ碁、ＳＤ碁の時にしか動きません。");
    blackClock = readOnlyBox(56, this);
    blackClock->setToolTip(clockHint);
    whiteClock = readOnlyBox(56, this);
    whiteClock->setToolTip(clockHint);
}

void InfoPanel::buildReplayControls() {
    replayStart = new QPushButton(QStringLiteral("Start"), this);
    replayStart->setFixedSize(56, 24);
    replayStart->setFocusPolicy(Qt::NoFocus);
    replayStart->setToolTip(QStringLiteral("自動鑑賞をスタート・ストップします。"));
    speedLabel = label(QStringLiteral("観賞スピード"), this);
    speed = new QScrollBar(Qt::Horizontal, this);
    // The range is 1 to 10 and the page step is 1, so a click in the bar's trough moves it by one
    // step.
    speed->setRange(1, 10);
    speed->setValue(1);
    speed->setPageStep(1);
    speed->setFixedSize(120, 16);
    speed->setFocusPolicy(Qt::NoFocus);
    speed->setToolTip(QStringLiteral("左寄りで速く右寄りで遅くなります。"));
    fastLabel = label(QStringLiteral("速い"), this);
    slowLabel = label(QStringLiteral("遅い"), this);
    // The replay controls stay hidden until the replay mode shows them.
    showReplayControls(false);
}

void InfoPanel::placeControls(int position) {
    // Only the bottom position has its own coordinates; every other position uses the side layout.
    const bool bottom = position == kPanelBottom;
    resultBox->move(bottom ? QPoint(300, 15) : QPoint(15, 15));
    black.row->move(bottom ? QPoint(5, 25) : QPoint(15, 72));
    white.row->move(bottom ? QPoint(5, 45) : QPoint(15, 104));
    gameRow->move(bottom ? QPoint(5, 65) : QPoint(8, 139));
    komiLabel->move(bottom ? QPoint(205, 69) : QPoint(8, 171));
    komi->move(bottom ? QPoint(240, 65) : QPoint(56, 168));
    prisonersLabel->move(bottom ? QPoint(193, 5) : QPoint(8, 203));
    // At the bottom both colour labels go to the black row's place, where they are hidden by the
    // lines below.
    blackLabel->move(bottom ? QPoint(5, 25) : QPoint(64, 203));
    blackPrisoners->move(bottom ? QPoint(198, 25) : QPoint(88, 200));
    whiteLabel->move(bottom ? QPoint(5, 25) : QPoint(144, 203));
    whitePrisoners->move(bottom ? QPoint(198, 45) : QPoint(168, 200));
    clockLabel->move(bottom ? QPoint(240, 5) : QPoint(8, 235));
    blackClock->move(bottom ? QPoint(240, 25) : QPoint(72, 232));
    whiteClock->move(bottom ? QPoint(240, 45) : QPoint(152, 232));
    // At the bottom the two colour labels stand under the player rows, whose buttons name the
    // colours already; they are kept out of sight there.
    blackLabel->setVisible(!bottom);
    whiteLabel->setVisible(!bottom);
    // At the bottom "あげハマ" ends where "持ち時間" begins; set a little closer it keeps a gap.
    QFont prisonersFont = font();
    // A spacing of 90 percent narrows the label's letters at the bottom; 100 restores the normal
    // spacing at the side.
    prisonersFont.setLetterSpacing(QFont::PercentageSpacing, bottom ? 90 : 100);
    prisonersLabel->setFont(prisonersFont);
    // The label is sized again after the font change, so its width matches the new spacing.
    prisonersLabel->adjustSize();
    // The replay controls go below the clocks at the side and under the game row at the bottom.
    const QPoint replay = bottom ? QPoint(5, 92) : QPoint(8, 266);
    replayStart->move(replay);
    speedLabel->move(replay + QPoint(66, -2));
    speed->move(replay + QPoint(66, 14));
    fastLabel->move(replay + QPoint(66, 32));
    // The slow label ends where the 120-pixel speed bar ends, 66 + 120 = 186 pixels from the start
    // button; a 24-pixel label stands at 162.
    slowLabel->move(replay + QPoint(186 - slowLabel->width(), 32));
    // Raising the player rows keeps them above any other control placed over the same spot.
    black.row->raise();
    white.row->raise();
}

void InfoPanel::showReplayControls(bool visible) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{replayStart, speedLabel, speed, fastLabel, slowLabel}) {
        w->setVisible(visible);
    }
}

void InfoPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
    QFrame::mouseDoubleClickEvent(event);
}

NotePanel::NotePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("NotePanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    comment = new QPlainTextEdit(this);
    comment->setObjectName(QStringLiteral("CommentMemo"));
    // The memo keeps long lines unbroken and always shows both scroll bars.
    comment->setLineWrapMode(QPlainTextEdit::NoWrap);
    comment->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo starts hidden and read-only; openComment makes it editable and shows it.
    comment->setReadOnly(true);
    comment->hide();
    // The filter sits on the viewport because the viewport, not the text edit itself, receives the
    // mouse events.
    comment->viewport()->installEventFilter(this);
    captureNotes = new QPlainTextEdit(this);
    captureNotes->setObjectName(QStringLiteral("CaptureNotes"));
    captureNotes->setReadOnly(true);
    captureNotes->setLineWrapMode(QPlainTextEdit::NoWrap);
    captureNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    captureNotes->setFocusPolicy(Qt::ClickFocus);
    captureNotes->hide();
    layout->addWidget(comment);
    layout->addWidget(captureNotes);
    layout->addStretch(0);
}

void NotePanel::showCaptureNotes(bool shown) {
    // Its font is set when it is shown: a font set on the hidden notes would load the fixed-pitch
    // face at start-up. Setting the same font again changes nothing.
    if (shown) {
        captureNotes->setFont(PixelFont(kGothic, 13));
    }
    captureNotes->setVisible(shown);
}

void NotePanel::setCommentModified(bool modified) {
    // The blocker keeps the change of the flag from being signalled to listeners of the document.
    const QSignalBlocker quiet(comment->document());
    comment->document()->setModified(modified);
}

void NotePanel::openComment() {
    comment->setReadOnly(false);
    comment->show();
    comment->setFocus();
    emit commentOpened();
}

void NotePanel::closeComment() {
    comment->setReadOnly(true);
    comment->hide();
}

void NotePanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A double click on the panel opens the memo; a double click inside the memo is caught by
        // eventFilter and closes it.
        openComment();
    }
    QFrame::mouseDoubleClickEvent(event);
}

bool NotePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == comment->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        closeComment();
        // Returning true consumes the double click, so the text edit does not act on it too.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

SidePanel::SidePanel(QWidget* parent)
    : QFrame(parent),
      m_info(new InfoPanel),
      m_notes(new NotePanel),
      m_inner(new QSplitter(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("SidePanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(3);
    setMinimumSize(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_inner);
    m_inner->setHandleWidth(9);
    m_inner->setChildrenCollapsible(true);
    m_inner->addWidget(m_info);
    m_inner->addWidget(m_notes);
    // The info part keeps its size when the panel is resized; the notes take all the growth.
    m_inner->setStretchFactor(0, 0);
    m_inner->setStretchFactor(1, 1);
    m_info->setMinimumSize(0, 0);
    m_notes->setMinimumSize(0, 0);
}

void SidePanel::arrange(int position) {
    // The length is read before the orientation changes, because afterwards sizes() would measure
    // along the other axis.
    const int length = infoLength();
    m_position = position;
    m_info->placeControls(position);
    m_inner->setOrientation(position == kPanelBottom ? Qt::Horizontal : Qt::Vertical);
    setInfoLength(length);
}

int SidePanel::infoLength() const {
    const QList<int> sizes = m_inner->sizes();
    // A splitter without children gives 0.
    return sizes.isEmpty() ? 0 : sizes.front();
}

void SidePanel::setInfoLength(int length) {
    // The total is measured along the axis of m_position, so arrange must set m_position before
    // calling this.
    const int total = m_position == kPanelBottom ? m_inner->width() : m_inner->height();
    // Lengths from a settings file may be anything; the splitter gets what a screen can hold.
    const int info = std::clamp(length, 0, kMaxPanelLength);
    // For a total of 500 and a length of 40000, the info part gets 32767 and the notes get max(500
    // − 32767, 1) = 1, because the notes are never given less than 1.
    m_inner->setSizes({info, std::max(total - info, 1)});
}

}  // namespace kestrow
