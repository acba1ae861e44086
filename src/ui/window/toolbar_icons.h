// The pictures of the toolbar buttons, drawn with QPainter at start-up: one picture per button,
// an extra "on" picture for the check buttons and four pictures for free placement.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace kestrow {

enum class ToolIcon {
    NewGame,
    Open,
    Save,
    Print,
    TextBoard,
    First,
    StepOne,
    StepTen,
    Last,
    Revert,
    Pass,
    Count,
    CountOn,
    PlaceOff,
    PlaceBlack,
    PlaceWhite,
    PlaceErase,
    Connect,
    ConnectOn,
    Correct,
    CorrectOn,
    RealTime,
    RealTimeOn,
    SendGame,
    SendGameOn,
    Spectate,
    SpectateOn,
    Nigiri,
    Resign,
};

constexpr int kToolIconSize = 24;

QPixmap DrawToolPixmap(ToolIcon icon, int size = kToolIconSize);

// The icon of a button; with `on` given, that picture shows while the button is down.
QIcon ToolIconSet(ToolIcon off);
QIcon ToolIconSet(ToolIcon off, ToolIcon on);

// The application's own icon: a go board corner with a black and a white stone.
QIcon ApplicationIcon();

}  // namespace kestrow
