/*
 * Builds the main window's three toolbars and places them in the window's top band. Each bar is
 * filled from a list of entries, and each entry stores its new button straight into the matching
 * ToolBars field through a pointer to member. PlaceToolBars adds the bars to the top band in rows
 * and order taken from stored tops and lefts. ReadToolBarPlaces turns the bars' current geometry
 * back into those values. NavigationButton adds right-click stepping and a held signal, and
 * ShowPlacementMode redraws the free placement button for its four modes.
 */
#include "ui/window/toolbars.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "ui/board/fonts.h"
#include "ui/window/toolbar_icons.h"

namespace kestrow {

// A right press is handled here and never reaches QToolButton, so no click, repeat or pressed
// signal starts; setDown only draws the button pressed.
void NavigationButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        setDown(true);
        emit held(true);
        event->accept();
        return;
    }
    // held(true) goes out before the base handler, so listeners learn of the hold before the
    // button's own pressed signal.
    if (event->button() == Qt::LeftButton) {
        emit held(true);
    }
    QToolButton::mousePressEvent(event);
}

void NavigationButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        setDown(false);
        // A right release only counts as a click when the pointer is still over the button;
        // held(false) is sent either way.
        if (rect().contains(event->position().toPoint())) {
            emit rightClicked();
        }
        emit held(false);
        event->accept();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
    // The base handler emits clicked first, so for a left click held(false) arrives after clicked.
    if (event->button() == Qt::LeftButton) {
        emit held(false);
    }
}

namespace {

// Every bar can move but not float, and it may only dock in the top area, so PlaceToolBars' rows
// are the only layout.
QToolBar* makeToolBar(const QString& title, const QString& objectName, QWidget* parent) {
    auto* bar = new QToolBar(title, parent);
    bar->setObjectName(objectName);
    bar->setMovable(true);
    bar->setFloatable(false);
    bar->setAllowedAreas(Qt::TopToolBarArea);
    bar->setIconSize(QSize(kToolIconSize, kToolIconSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

// One place on a toolbar: a button with its pictures, hint and name, or a separator.
struct ToolEntry {
    const char* name = nullptr;  // the button's object name; nullptr: a separator
    // Pointer to the ToolBars field that receives a plain or toggle button; it stays null for
    // navigation entries and separators.
    QToolButton* ToolBars::*button = nullptr;
    NavigationButton* ToolBars::*navigation = nullptr;  // a button that also steps back
    ToolIcon icon = ToolIcon::NewGame;
    std::optional<ToolIcon> downIcon;  // a button that stays down shows this picture then
    const char* hint = "";             // UTF-8
};

ToolEntry button(QToolButton* ToolBars::*button, ToolIcon icon, const char* hint,
                 const char* name) {
    return {name, button, nullptr, icon, std::nullopt, hint};
}

ToolEntry toggle(QToolButton* ToolBars::*button, ToolIcon icon, ToolIcon downIcon, const char* hint,
                 const char* name) {
    return {name, button, nullptr, icon, downIcon, hint};
}

ToolEntry navigation(NavigationButton* ToolBars::*button, ToolIcon icon, const char* hint,
                     const char* name) {
    return {name, nullptr, button, icon, std::nullopt, hint};
}

ToolEntry separator() {
    return {};
}

// A toggle entry, one with a downIcon, gets a two-picture set and is checkable. A plain entry can
// never stay down. NoFocus keeps keyboard focus away from the buttons.
template <typename Button>
Button* addButton(QToolBar* bar, const ToolEntry& entry) {
    auto* button = new Button(bar);
    button->setObjectName(QString::fromUtf8(entry.name));
    button->setIcon(entry.downIcon ? ToolIconSet(entry.icon, *entry.downIcon)
                                   : ToolIconSet(entry.icon));
    button->setToolTip(QString::fromUtf8(entry.hint));
    button->setAutoRaise(true);
    button->setCheckable(entry.downIcon.has_value());
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(kToolIconSize, kToolIconSize));
    bar->addWidget(button);
    return button;
}

// Entries appear on the bar in list order. A separator writes no field, and the kind of entry
// decides which member pointer is written.
void fillToolBar(ToolBars& bars, QToolBar* bar, const std::vector<ToolEntry>& entries) {
    for (const ToolEntry& entry : entries) {
        if (entry.name == nullptr) {
            bar->addSeparator();
        } else if (entry.navigation != nullptr) {
            bars.*entry.navigation = addButton<NavigationButton>(bar, entry);
        } else {
            bars.*entry.button = addButton<QToolButton>(bar, entry);
        }
    }
}

// The move display: a sunken read-only box that takes the keyboard focus for the board's keys.
// It is 97 pixels wide, or wider when the font needs room for the longest label.
QLabel* makeMoveLabel(QToolBar* bar) {
    auto* label = new QLabel(QStringLiteral("0手まで"), bar);
    label->setObjectName(QStringLiteral("MoveLabel"));
    label->setFont(PixelFont(kPGothic, kWindowFontPixels));
    // The label must fit the widest text it can show. If the text measures 110 pixels, the box is
    // 118 wide; if it measures 80, the floor of 97 wins.
    const int longestLabel =
        QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("白4000手：Z25まで"));
    label->setFixedSize(std::max(97, longestLabel + 8), 22);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    label->setMargin(1);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setContextMenuPolicy(Qt::NoContextMenu);
    bar->addWidget(label);
    return label;
}

// The three game-kind buttons are one group: pressing one releases the others, and a pressed
// one may be released again.
void groupGameKinds(const ToolBars& bars) {
    // The array is copied into each lambda, so the handlers do not depend on the ToolBars value
    // outliving this call.
    const std::array<QToolButton*, 3> kinds{bars.realTime, bars.sendGame, bars.spectate};
    for (QToolButton* button : kinds) {
        QObject::connect(button, &QToolButton::toggled, button, [kinds, button](bool down) {
            if (!down) {
                return;
            }
            for (QToolButton* other : kinds) {
                if (other != button) {
                    // Unchecking another button emits toggled(false), which returns at once, so
                    // the handlers never call each other in a loop.
                    other->setChecked(false);
                }
            }
        });
    }
}

}  // namespace

// The parent only owns the bars here; they join a window's layout later, through PlaceToolBars.
ToolBars BuildToolBars(QWidget* parent) {
    using B = ToolBars;
    ToolBars bars;
    bars.standard = makeToolBar(QStringLiteral("標準"), QStringLiteral("Bar1"), parent);
    bars.board = makeToolBar(QStringLiteral("碁盤"), QStringLiteral("Bar2"), parent);
    bars.link = makeToolBar(QStringLiteral("通信"), QStringLiteral("Bar3"), parent);
    bars.standard->setToolTip(QStringLiteral("方向(矢印)キーと改行キーで石を打つことも出来ます。"));

    fillToolBar(bars, bars.standard,
                {button(&B::newGame, ToolIcon::NewGame, "新規対局", "NewGame"),
                 button(&B::open, ToolIcon::Open, "ファイルを開く", "Open"),
                 button(&B::save, ToolIcon::Save, "ファイルに保存", "Save"),
                 button(&B::print, ToolIcon::Print, "印刷", "Print"),
                 button(&B::textBoard, ToolIcon::TextBoard, "テキスト碁盤", "TextBoard")});

    // The move label is added before the board bar is filled, so it sits leftmost, ahead of the
    // first separator.
    bars.moveLabel = makeMoveLabel(bars.board);
    fillToolBar(
        bars, bars.board,
        {separator(), navigation(&B::first, ToolIcon::First, "初手に戻します。", "First"),
         navigation(&B::stepOne, ToolIcon::StepOne,
                    "左クリックで１手進み、右クリックで１手戻ります。", "StepOne"),
         navigation(&B::stepTen, ToolIcon::StepTen,
                    "左クリックで10手進み、右クリックで10手戻ります。", "StepTen"),
         navigation(&B::last, ToolIcon::Last, "最終手まで進めます。", "Last"),
         navigation(&B::revert, ToolIcon::Revert, "保存時の状態に戻します。", "Revert"),
         separator(), button(&B::pass, ToolIcon::Pass, "１手パスします。", "Pass"),
         toggle(&B::count, ToolIcon::Count, ToolIcon::CountOn,
                "地の計算をします。\n石を左クリックで取り除き、\n右クリックで元に戻します。",
                "Count"),
         separator(),
         button(&B::placement, ToolIcon::PlaceOff, "自由に石を置く事が出来ます。", "Placement")});

    fillToolBar(
        bars, bars.link,
        {toggle(&B::connect, ToolIcon::Connect, ToolIcon::ConnectOn,
                "ぴぽぱを呼び出します。\nもう一度押すとぴぽぱとの対話が切断されます。", "Connect"),
         toggle(&B::correct, ToolIcon::Correct, ToolIcon::CorrectOn,
                "ＲＴに入っているのに/SENDにならないとき、\nＲＴに入ってないのに/"
                "SENDになってしまう時に押してください。",
                "Correct"),
         toggle(&B::realTime, ToolIcon::RealTime, ToolIcon::RealTimeOn,
                "ＲＴ碁をするときに押してください。", "RealTime"),
         toggle(&B::sendGame, ToolIcon::SendGame, ToolIcon::SendGameOn,
                "ＳＥＮＤ碁をするときに押してください。", "SendGame"),
         toggle(&B::spectate, ToolIcon::Spectate, ToolIcon::SpectateOn,
                "傍目をするときに押してください。", "Spectate"),
         separator(),
         button(&B::nigiri, ToolIcon::Nigiri, "にぎった石の数を\nランダムに表示します。", "Nigiri"),
         button(&B::resign, ToolIcon::Resign, "投了する時に押します。", "Resign")});
    // This must come after the link bar is filled, because it reads realTime, sendGame and
    // spectate, which are null until then.
    groupGameKinds(bars);
    return bars;
}

namespace {

// Toolbars whose stored tops differ by less than half a row share a row.
constexpr int kRowHeight = 36;

// How far apart two stored tops are (any values a settings file may hold).
int64_t sameRowDistance(int a, int b) {
    // Widening first keeps extreme stored values from overflowing. For example, INT_MAX minus
    // INT_MIN fits in 64 bits.
    return std::abs(int64_t{a} - int64_t{b});
}

int bandTop(const QMainWindow& window) {
    const QWidget* menu = window.menuWidget();
    // QRect::bottom is top + height − 1, so the band begins one pixel below the menu, or at 0 when
    // no menu is shown.
    return menu != nullptr && menu->isVisible() ? menu->geometry().bottom() + 1 : 0;
}

}  // namespace

void PlaceToolBars(QMainWindow& window, const ToolBars& bars, const std::array<int, 3>& tops,
                   const std::array<int, 3>& lefts, const std::array<bool, 3>& visible,
                   int bandWidth) {
    std::array<int, 3> order{};
    std::iota(order.begin(), order.end(), 0);
    // Bars whose tops are at least half a row apart are ordered by top; otherwise left decides.
    // With tops {2, 10, 40} and lefts {200, 0, 0}, bars 0 and 1 share a row and bar 1 comes first,
    // giving the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (sameRowDistance(tops[a], tops[b]) >= kRowHeight / 2) {
            return tops[a] < tops[b];
        }
        return lefts[a] < lefts[b];
    });
    const auto all = bars.all();
    int rowTop = tops[order[0]];
    int rowWidth = 0;
    for (int i = 0; i < 3; ++i) {
        const int k = order[i];
        // A hidden bar counts as zero width, so it never pushes a later bar onto a new row.
        const int width = visible[k] ? all[k]->sizeHint().width() : 0;
        // A toolbar that would stick out of the band starts a new row, as it would after being
        // dragged there.
        const bool newRow = sameRowDistance(tops[k], rowTop) >= kRowHeight / 2 ||
                            (rowWidth > 0 && rowWidth + width > bandWidth);
        // No break is added before the first bar. The rowWidth > 0 test also keeps a lone bar
        // wider than the band on its row. With bandWidth 500, a row of 300 and a next bar 250
        // wide, 550 > 500 starts a new row.
        if (i > 0 && newRow) {
            window.addToolBarBreak(Qt::TopToolBarArea);
            rowTop = tops[k];
            rowWidth = 0;
        }
        rowWidth += width;
        window.addToolBar(Qt::TopToolBarArea, all[k]);
        all[k]->setVisible(visible[k]);
    }
}

void ReadToolBarPlaces(const QMainWindow& window, const ToolBars& bars, std::array<int, 3>& tops,
                       std::array<int, 3>& lefts) {
    const int top = bandTop(window);
    const auto all = bars.all();
    for (int k = 0; k < 3; ++k) {
        const QRect place = all[k]->geometry();
        // Tops are measured from the band, clamped at 0, and then 2 is added. A bar at the band's
        // top therefore reads back as 2; lefts are stored as they are.
        tops[k] = std::max(0, place.top() - top) + 2;
        lefts[k] = place.left();
    }
}

void ShowPlacementMode(const ToolBars& bars, int mode) {
    static const ToolIcon pictures[4] = {ToolIcon::PlaceOff, ToolIcon::PlaceBlack,
                                         ToolIcon::PlaceWhite, ToolIcon::PlaceErase};
    // Out-of-range modes are clamped: 7 shows the last picture and −1 shows the first.
    const int m = std::clamp(mode, 0, 3);
    // The button is built as a plain entry, so it is made checkable here before its checked state
    // can show modes 1 to 3.
    bars.placement->setCheckable(true);
    bars.placement->setChecked(m > 0);
    bars.placement->setIcon(ToolIconSet(pictures[m]));
}

}  // namespace kestrow
