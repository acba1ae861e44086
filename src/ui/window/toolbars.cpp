#include "ui/window/toolbars.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "ui/board/fonts.h"
#include "ui/window/toolbar_icons.h"

namespace kestrow {

void NavigationButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        setDown(true);
        emit held(true);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        emit held(true);
    }
    QToolButton::mousePressEvent(event);
}

void NavigationButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        setDown(false);
        if (rect().contains(event->position().toPoint())) {
            emit rightClicked();
        }
        emit held(false);
        event->accept();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit held(false);
    }
}

namespace {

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

template <typename Button>
Button* addButton(QToolBar* bar, const QIcon& icon, const QString& hint, const QString& name,
                  bool checkable = false) {
    auto* button = new Button(bar);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(kToolIconSize, kToolIconSize));
    bar->addWidget(button);
    return button;
}

}  // namespace

ToolBars BuildToolBars(QWidget* parent) {
    ToolBars bars;
    bars.standard = makeToolBar(QStringLiteral("標準"), QStringLiteral("Bar1"), parent);
    bars.board = makeToolBar(QStringLiteral("碁盤"), QStringLiteral("Bar2"), parent);
    bars.link = makeToolBar(QStringLiteral("通信"), QStringLiteral("Bar3"), parent);
    bars.standard->setToolTip(QStringLiteral("方向(矢印)キーと改行キーで石を打つことも出来ます。"));

    QToolBar* s = bars.standard;
    bars.newGame = addButton<QToolButton>(s, ToolIconSet(ToolIcon::NewGame),
                                          QStringLiteral("新規対局"), QStringLiteral("NewGame"));
    bars.open = addButton<QToolButton>(s, ToolIconSet(ToolIcon::Open),
                                       QStringLiteral("ファイルを開く"), QStringLiteral("Open"));
    bars.save = addButton<QToolButton>(s, ToolIconSet(ToolIcon::Save),
                                       QStringLiteral("ファイルに保存"), QStringLiteral("Save"));
    bars.print = addButton<QToolButton>(s, ToolIconSet(ToolIcon::Print), QStringLiteral("印刷"),
                                        QStringLiteral("Print"));
    bars.textBoard =
        addButton<QToolButton>(s, ToolIconSet(ToolIcon::TextBoard), QStringLiteral("テキスト碁盤"),
                               QStringLiteral("TextBoard"));

    QToolBar* b = bars.board;
    // The move display: a sunken read-only box that takes the keyboard focus for the board's keys.
    // It is 97 pixels wide, or wider when the font needs room for the longest label.
    bars.moveLabel = new QLabel(QStringLiteral("0手まで"), b);
    bars.moveLabel->setObjectName(QStringLiteral("MoveLabel"));
    bars.moveLabel->setFont(PixelFont(kPGothic, 12));
    const int longestLabel =
        QFontMetrics(bars.moveLabel->font()).horizontalAdvance(QStringLiteral("白4000手：Z25まで"));
    bars.moveLabel->setFixedSize(std::max(97, longestLabel + 8), 22);
    bars.moveLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    bars.moveLabel->setAutoFillBackground(true);
    bars.moveLabel->setBackgroundRole(QPalette::Base);
    bars.moveLabel->setMargin(1);
    bars.moveLabel->setFocusPolicy(Qt::StrongFocus);
    bars.moveLabel->setContextMenuPolicy(Qt::NoContextMenu);
    b->addWidget(bars.moveLabel);
    b->addSeparator();
    bars.first =
        addButton<NavigationButton>(b, ToolIconSet(ToolIcon::First),
                                    QStringLiteral("初手に戻します。"), QStringLiteral("First"));
    bars.stepOne = addButton<NavigationButton>(
        b, ToolIconSet(ToolIcon::StepOne),
        QStringLiteral("左クリックで１手進み、右クリックで１手戻ります。"),
        QStringLiteral("StepOne"));
    bars.stepTen = addButton<NavigationButton>(
        b, ToolIconSet(ToolIcon::StepTen),
        QStringLiteral("左クリックで10手進み、右クリックで10手戻ります。"),
        QStringLiteral("StepTen"));
    bars.last =
        addButton<NavigationButton>(b, ToolIconSet(ToolIcon::Last),
                                    QStringLiteral("最終手まで進めます。"), QStringLiteral("Last"));
    bars.revert = addButton<NavigationButton>(b, ToolIconSet(ToolIcon::Revert),
                                              QStringLiteral("保存時の状態に戻します。"),
                                              QStringLiteral("Revert"));
    b->addSeparator();
    bars.pass = addButton<QToolButton>(b, ToolIconSet(ToolIcon::Pass),
                                       QStringLiteral("１手パスします。"), QStringLiteral("Pass"));
    bars.count = addButton<QToolButton>(
        b, ToolIconSet(ToolIcon::Count, ToolIcon::CountOn),
        QStringLiteral(
            "地の計算をします。\n石を左クリックで取り除き、\n右クリックで元に戻します。"),
        QStringLiteral("Count"), true);
    b->addSeparator();
    bars.placement = addButton<QToolButton>(b, ToolIconSet(ToolIcon::PlaceOff),
                                            QStringLiteral("自由に石を置く事が出来ます。"),
                                            QStringLiteral("Placement"));

    QToolBar* l = bars.link;
    bars.connect = addButton<QToolButton>(
        l, ToolIconSet(ToolIcon::Connect, ToolIcon::ConnectOn),
        QStringLiteral("ぴぽぱを呼び出します。\nもう一度押すとぴぽぱとの対話が切断されます。"),
        QStringLiteral("Connect"), true);
    bars.correct = addButton<QToolButton>(
        l, ToolIconSet(ToolIcon::Correct, ToolIcon::CorrectOn),
        QStringLiteral("ＲＴに入っているのに/SENDにならないとき、\nＲＴに入ってないのに/"
                       "SENDになってしまう時に押してください。"),
        QStringLiteral("Correct"), true);
    bars.realTime = addButton<QToolButton>(l, ToolIconSet(ToolIcon::RealTime, ToolIcon::RealTimeOn),
                                           QStringLiteral("ＲＴ碁をするときに押してください。"),
                                           QStringLiteral("RealTime"), true);
    bars.sendGame = addButton<QToolButton>(l, ToolIconSet(ToolIcon::SendGame, ToolIcon::SendGameOn),
                                           QStringLiteral("ＳＥＮＤ碁をするときに押してください。"),
                                           QStringLiteral("SendGame"), true);
    bars.spectate = addButton<QToolButton>(l, ToolIconSet(ToolIcon::Spectate, ToolIcon::SpectateOn),
                                           QStringLiteral("傍目をするときに押してください。"),
                                           QStringLiteral("Spectate"), true);
    l->addSeparator();
    bars.nigiri = addButton<QToolButton>(l, ToolIconSet(ToolIcon::Nigiri),
                                         QStringLiteral("にぎった石の数を\nランダムに表示します。"),
                                         QStringLiteral("Nigiri"));
    bars.resign =
        addButton<QToolButton>(l, ToolIconSet(ToolIcon::Resign),
                               QStringLiteral("投了する時に押します。"), QStringLiteral("Resign"));
    // The three game-kind buttons are one group: pressing one releases the others, and a pressed
    // one may be released again.
    const std::array<QToolButton*, 3> kinds{bars.realTime, bars.sendGame, bars.spectate};
    for (QToolButton* button : kinds) {
        QObject::connect(button, &QToolButton::toggled, button, [kinds, button](bool down) {
            if (!down) {
                return;
            }
            for (QToolButton* other : kinds) {
                if (other != button) {
                    other->setChecked(false);
                }
            }
        });
    }
    return bars;
}

namespace {

// Toolbars whose stored tops differ by less than half a row share a row.
constexpr int kRowHeight = 36;

// How far apart two stored tops are (any values a settings file may hold).
int64_t sameRowDistance(int a, int b) {
    return std::abs(int64_t{a} - int64_t{b});
}

int bandTop(const QMainWindow& window) {
    const QWidget* menu = window.menuWidget();
    return menu != nullptr && menu->isVisible() ? menu->geometry().bottom() + 1 : 0;
}

}  // namespace

void PlaceToolBars(QMainWindow& window, const ToolBars& bars, const std::array<int, 3>& tops,
                   const std::array<int, 3>& lefts, const std::array<bool, 3>& visible,
                   int bandWidth) {
    std::array<int, 3> order{};
    std::iota(order.begin(), order.end(), 0);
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
        const int width = visible[k] ? all[k]->sizeHint().width() : 0;
        // A toolbar that would stick out of the band starts a new row, as it would after being
        // dragged there.
        const bool newRow = sameRowDistance(tops[k], rowTop) >= kRowHeight / 2 ||
                            (rowWidth > 0 && rowWidth + width > bandWidth);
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
        tops[k] = std::max(0, place.top() - top) + 2;
        lefts[k] = place.left();
    }
}

void ShowPlacementMode(const ToolBars& bars, int mode) {
    static const ToolIcon pictures[4] = {ToolIcon::PlaceOff, ToolIcon::PlaceBlack,
                                         ToolIcon::PlaceWhite, ToolIcon::PlaceErase};
    const int m = std::clamp(mode, 0, 3);
    bars.placement->setCheckable(true);
    bars.placement->setChecked(m > 0);
    bars.placement->setIcon(ToolIconSet(pictures[m]));
}

}  // namespace kestrow
