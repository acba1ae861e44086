/*
 * Draws every toolbar picture with QPainter as vector shapes on a 24-unit grid. DrawToolPixmap
 * makes a transparent square pixmap, turns on antialiasing and scales the painter by size/24, so
 * each routine draws in the same 24 x 24 coordinates at any size. drawIcon then picks one routine
 * per ToolIcon, and each plain/On pair shares a routine that takes a flag. ToolIconSet wraps those
 * pixmaps into a QIcon's Off and On states, and ApplicationIcon paints its own pixmaps from the
 * same board and stone helpers. The routines set pen and brush as they go and leave them changed,
 * so each sets what it needs before drawing.
 */
#include "ui/window/toolbar_icons.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "ui/board/fonts.h"

namespace kestrow {
namespace {

// Every picture is drawn on a 24 x 24 grid and scaled to the requested size.
const QColor kInk(40, 40, 48);
// Shared palette: the two wood shades fill and outline drawBoard's square, and the rest recur
// across several pictures.
const QColor kWood(222, 184, 112);
const QColor kWoodDark(160, 116, 52);
const QColor kBlue(40, 90, 190);
const QColor kGreen(30, 150, 70);
const QColor kRed(200, 40, 40);
const QColor kPaper(252, 252, 246);

// The gradient's centre sits a third of the radius up and left of the stone and reaches 1.4 radii,
// so the light spot is at the top-left and fades to the edge colour. For radius 3 that is an
// offset of 1 and a reach of 4.2.
void drawStone(QPainter& p, QPointF centre, qreal radius, bool black) {
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    if (black) {
        shade.setColorAt(0, QColor(110, 110, 110));
        shade.setColorAt(1, QColor(10, 10, 10));
    } else {
        shade.setColorAt(0, Qt::white);
        shade.setColorAt(1, QColor(200, 200, 196));
    }
    p.setPen(QPen(black ? QColor(0, 0, 0) : QColor(90, 90, 90), 0.8));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

// The box width is cut into `lines` equal cells and each line runs through a cell's middle, half a
// step in from the edge. The same step is used for rows, which assumes a square box, and every
// caller passes one. For a 15-wide box with 4 lines, step 3.75 puts lines at left+1.875, +5.625,
// +9.375 and +13.125.
void drawBoard(QPainter& p, QRectF box, int lines) {
    QLinearGradient wood(box.topLeft(), box.bottomRight());
    wood.setColorAt(0, kWood.lighter(110));
    wood.setColorAt(1, kWood);
    p.setPen(QPen(kWoodDark, 1));
    p.setBrush(wood);
    p.drawRoundedRect(box, 1.5, 1.5);
    p.setPen(QPen(QColor(70, 50, 20), 0.8));
    const qreal step = box.width() / lines;
    for (int i = 0; i < lines; ++i) {
        const qreal at = box.left() + step / 2 + i * step;
        p.drawLine(QPointF(at, box.top() + step / 2), QPointF(at, box.bottom() - step / 2));
        const qreal row = box.top() + step / 2 + i * step;
        p.drawLine(QPointF(box.left() + step / 2, row), QPointF(box.right() - step / 2, row));
    }
}

// The base stands `length` behind the tip (to its left when `right` is true, else to its right)
// and spans halfHeight above and below. The outline is the fill colour darkened.
void drawTriangle(QPainter& p, QPointF tip, qreal length, qreal halfHeight, bool right,
                  const QColor& colour) {
    const qreal back = right ? tip.x() - length : tip.x() + length;
    QPolygonF shape;
    shape << tip << QPointF(back, tip.y() - halfHeight) << QPointF(back, tip.y() + halfHeight);
    p.setPen(QPen(colour.darker(140), 0.8));
    p.setBrush(colour);
    p.drawPolygon(shape);
}

// A bold caption centred in the box.
void drawSmallText(QPainter& p, QRectF box, const QString& text, const QColor& colour,
                   int pixelSize) {
    p.setPen(colour);
    DrawWidenedText(p, box, Qt::AlignCenter, kPGothic, pixelSize, text);
}

// u is the unit direction from `from` to `tip` and n is its normal, so only the direction counts
// and the head size stays fixed. The max() floor keeps the division finite when the two points
// coincide. Tip (4.5,17.5) from (4.5,12) gives u=(0,1) and n=(-1,0), with base corners (1.3,13)
// and (7.7,13).
void drawArrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour) {
    const QPointF d = tip - from;
    const qreal length = std::max(0.001, std::hypot(d.x(), d.y()));
    const QPointF u(d.x() / length, d.y() / length);
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * 4.5 + n * 3.2 << tip - u * 4.5 - n * 3.2;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

// With drawBoard's step of 3.75, the stone falls on the grid point near (8.125, 10.125). A green
// disc with a white plus overlaps the board's top-right.
void drawNewGame(QPainter& p) {
    drawBoard(p, QRectF(2.5, 4.5, 15, 15), 4);
    drawStone(p, QPointF(8.1, 10.1), 2.4, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(18, 6), 5, 5);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(18, 3.2), QPointF(18, 8.8));
    p.drawLine(QPointF(15.2, 6), QPointF(20.8, 6));
}

void drawOpen(QPainter& p) {
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    QPolygonF back;
    // The folder back has a tab, the sheet sits inside it, and the front flap comes last so it
    // hides the sheet's lower part; drawing order gives the depth.
    back << QPointF(2.5, 5.5) << QPointF(9, 5.5) << QPointF(11, 7.5) << QPointF(19.5, 7.5)
         << QPointF(19.5, 19.5) << QPointF(2.5, 19.5);
    p.drawPolygon(back);
    p.setBrush(kPaper);
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.drawRect(QRectF(5.5, 3.5, 11, 10));
    p.setPen(QPen(kBlue, 0.8));
    p.drawLine(QPointF(7.5, 6.5), QPointF(14.5, 6.5));
    p.drawLine(QPointF(7.5, 9), QPointF(14.5, 9));
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(250, 218, 120));
    QPolygonF front;
    front << QPointF(5, 10.5) << QPointF(22.5, 10.5) << QPointF(19.5, 19.5) << QPointF(2.5, 19.5);
    p.drawPolygon(front);
}

// The disk outline cuts off its top-right corner. The shutter, its slot and the lined label are
// drawn without pens on top of it.
void drawSave(QPainter& p) {
    p.setPen(QPen(QColor(20, 40, 100), 1));
    p.setBrush(kBlue);
    QPolygonF disk;
    disk << QPointF(3.5, 3.5) << QPointF(18, 3.5) << QPointF(20.5, 6) << QPointF(20.5, 20.5)
         << QPointF(3.5, 20.5);
    p.drawPolygon(disk);
    p.setBrush(QColor(230, 230, 230));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(7, 4, 10, 6));
    p.setBrush(kBlue.darker(150));
    p.drawRect(QRectF(13.5, 5, 2, 4));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 13, 12, 7));
    p.setPen(QPen(QColor(160, 160, 160), 0.8));
    p.drawLine(QPointF(7.5, 15.5), QPointF(16.5, 15.5));
    p.drawLine(QPointF(7.5, 17.8), QPointF(16.5, 17.8));
}

// The input sheet, printer body and output sheet are painted back to front, so the output sheet
// sits in front of the body.
void drawPrint(QPainter& p) {
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 2.5, 11, 8));
    p.setPen(QPen(QColor(70, 70, 80), 1));
    QLinearGradient body(0, 9, 0, 18);
    body.setColorAt(0, QColor(200, 200, 205));
    body.setColorAt(1, QColor(140, 140, 150));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
    p.setBrush(kPaper);
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19.3), QPointF(13.5, 19.3));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(18.5, 12), 1, 1);
}

void drawTextBoard(QPainter& p) {
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3.5, 2.5, 17, 19));
    // A corner of a text board: crosses of a grid with two stones as characters.
    p.setPen(QPen(kInk, 0.9));
    // Four lines each way at 7, 10.5, 14 and 17.5, with the horizontals shifted up by 0.5.
    for (int i = 0; i < 4; ++i) {
        const qreal at = 7 + i * 3.5;
        p.drawLine(QPointF(at, 6), QPointF(at, 18));
        p.drawLine(QPointF(6.5, at - 0.5), QPointF(18, at - 0.5));
    }
    drawStone(p, QPointF(10.5, 9.5), 1.6, true);
    drawStone(p, QPointF(14, 13), 1.6, false);
}

// Two triangles tip to back plus a bar. For `last` they point right, with tips at 12 and 19 and
// the bar just beyond at x 19 to 21.5. Otherwise the picture mirrors: the bar is at 2.5 to 5 and
// the tips are at 5 and 12.
void drawFirstOrLast(QPainter& p, bool last) {
    const QColor colour = kBlue;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (last) {
        drawTriangle(p, QPointF(12, 12), 7, 6, true, colour);
        drawTriangle(p, QPointF(19, 12), 7, 6, true, colour);
        p.setBrush(colour);
        p.setPen(QPen(colour.darker(140), 0.8));
        p.drawRect(QRectF(19, 6, 2.5, 12));
    } else {
        p.setPen(QPen(colour.darker(140), 0.8));
        p.drawRect(QRectF(2.5, 6, 2.5, 12));
        drawTriangle(p, QPointF(5, 12), 7, 6, false, colour);
        drawTriangle(p, QPointF(12, 12), 7, 6, false, colour);
    }
}

// A pale back arrow and a strong forward arrow sit over the count. A two-character count such as
// "10" is set at 9 pixels instead of 10 to fit the 24-wide strip.
void drawStep(QPainter& p, const QString& count) {
    drawTriangle(p, QPointF(2, 9), 8, 6, false, QColor(120, 150, 210));
    drawTriangle(p, QPointF(22, 9), 8, 6, true, kBlue);
    drawSmallText(p, QRectF(0, 14, 24, 10), count, kInk, count.size() > 1 ? 9 : 10);
}

void drawRevert(QPainter& p) {
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(10.5, 9.5, 10, 12));
    p.setPen(QPen(kBlue, 0.8));
    p.drawLine(QPointF(12.5, 13), QPointF(18.5, 13));
    p.drawLine(QPointF(12.5, 15.5), QPointF(18.5, 15.5));
    p.drawLine(QPointF(12.5, 18), QPointF(16.5, 18));
    // The arc leaves the page top, curves left and runs straight down to y 13. The arrow head, 4.5
    // long, pointing down from y 12 to tip 17.5, starts its base at 13, where the line ends.
    QPainterPath arc;
    arc.moveTo(15, 7);
    arc.cubicTo(13, 2, 5, 2, 4.5, 9);
    arc.lineTo(4.5, 13);
    p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    drawArrowHead(p, QPointF(4.5, 17.5), QPointF(4.5, 12), kGreen);
}

void drawPass(QPainter& p) {
    p.setPen(QPen(QColor(70, 50, 20), 1));
    p.drawLine(QPointF(3, 17.5), QPointF(21, 17.5));
    p.drawLine(QPointF(7.5, 13), QPointF(7.5, 22));
    p.drawLine(QPointF(16.5, 13), QPointF(16.5, 22));
    // The curve hops from the left post over to the right one. The arrow head follows the curve's
    // final direction, from (18.5,9.5) to (19.3,14.5).
    QPainterPath hop;
    hop.moveTo(5, 13);
    hop.cubicTo(7, 2, 17, 2, 18.5, 10);
    p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hop);
    drawArrowHead(p, QPointF(19.3, 14.5), QPointF(18.5, 9.5), kRed);
}

// When on, three small squares (black, red, white) are drawn along the middle row. When off, the
// squares are skipped and a red caption is drawn instead; the loop still sets pen and brush but
// paints nothing.
void drawCount(QPainter& p, bool on) {
    drawBoard(p, QRectF(2.5, 2.5, 19, 19), 4);
    drawStone(p, QPointF(7.25, 7.25), 2.6, true);
    drawStone(p, QPointF(16.75, 16.75), 2.6, false);
    const QColor marks[] = {QColor(0, 0, 0), kRed, QColor(255, 255, 255)};
    const QPointF points[] = {{7.25, 12}, {12, 12}, {16.75, 12}};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(Qt::black, 0.6));
        p.setBrush(on ? marks[i] : QColor(0, 0, 0, 0));
        if (on) {
            p.drawRect(QRectF(points[i].x() - 1.6, points[i].y() - 1.6, 3.2, 3.2));
        }
    }
    if (!on) {
        drawSmallText(p, QRectF(8, 5, 16, 12), QStringLiteral("計"), kRed, 10);
    }
}

// Both axis lines go down first so the stone or circle covers the crossing. PlaceErase returns
// early and gets no green tag. PlaceOff, and any value with no case, draws a dashed empty circle.
void drawPlacement(QPainter& p, ToolIcon which) {
    p.setPen(QPen(QColor(70, 50, 20), 1));
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    p.drawLine(QPointF(12, 2), QPointF(12, 22));
    switch (which) {
        case ToolIcon::PlaceBlack:
            drawStone(p, QPointF(12, 12), 7, true);
            break;
        case ToolIcon::PlaceWhite:
            drawStone(p, QPointF(12, 12), 7, false);
            break;
        case ToolIcon::PlaceErase:
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            p.drawEllipse(QPointF(12, 12), 7, 7);
            p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9, 9), QPointF(15, 15));
            p.drawLine(QPointF(15, 9), QPointF(9, 15));
            return;
        default:
            p.setPen(QPen(QColor(60, 60, 60), 1.2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(12, 12), 7, 7);
            break;
    }
    // A small hand-placement tag: the stone is put down, not played.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(19, 19), 4, 4);
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(19, 16.6), QPointF(19, 21.4));
    p.drawLine(QPointF(16.6, 19), QPointF(21.4, 19));
}

// Two cable stubs plus a two-part plug turned -45° about the centre. When on, gap is 0 and the
// halves meet. When off, gap 2.2 shrinks each half to 5.3 wide, leaving them 7.4 apart. The pins
// always run from -1.5-gap to 1.5+gap, from one half's edge to the other's.
void drawConnect(QPainter& p, bool on) {
    const QColor cable = on ? kGreen : QColor(110, 110, 120);
    p.setPen(QPen(cable, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 19), QPointF(6, 15));
    p.drawLine(QPointF(18, 5), QPointF(22, 1.5));
    p.setPen(QPen(QColor(50, 50, 60), 0.8));
    p.setBrush(on ? kGreen.lighter(130) : QColor(190, 190, 200));
    const qreal gap = on ? 0 : 2.2;
    // save/restore keeps the translation and rotation to the plug only.
    p.save();
    p.translate(12, 12);
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-9, -3.5, 7.5 - gap, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(1.5 + gap, -3.5, 7.5 - gap, 7), 1.5, 1.5);
    p.setPen(QPen(QColor(200, 170, 60), 1.4));
    p.drawLine(QPointF(-1.5 - gap, -1.8), QPointF(1.5 + gap, -1.8));
    p.drawLine(QPointF(-1.5 - gap, 1.8), QPointF(1.5 + gap, 1.8));
    p.restore();
}

// Two arrows pointing opposite ways, red when on and blue when off, under a small caption.
void drawCorrect(QPainter& p, bool on) {
    const QColor colour = on ? kRed : kBlue;
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 8), QPointF(17, 8));
    drawArrowHead(p, QPointF(21, 8), QPointF(16, 8), colour);
    // drawArrowHead leaves the pen at NoPen, so the pen is set again before the second shaft.
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 16), QPointF(20, 16));
    drawArrowHead(p, QPointF(3, 16), QPointF(8, 16), colour);
    drawSmallText(p, QRectF(0, 0, 24, 6), QStringLiteral("RT"), kInk, 6);
}

// A clock face with a crown; when on, the face turns yellow and the hands red.
void drawRealTime(QPainter& p, bool on) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(on ? QColor(255, 236, 170) : kPaper);
    p.drawEllipse(QPointF(12, 13), 8.5, 8.5);
    p.setBrush(kInk);
    p.drawRect(QRectF(10.5, 2, 3, 2));
    p.setPen(QPen(on ? kRed : kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 13), QPointF(12, 7.5));
    p.drawLine(QPointF(12, 13), QPointF(16, 15));
    drawSmallText(p, QRectF(4, 14, 16, 8), QStringLiteral("RT"), kBlue, 6);
}

// An envelope, with its flap drawn as two lines into the centre and a black stone at the
// bottom-right.
void drawSendGame(QPainter& p, bool on) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(on ? QColor(255, 236, 170) : kPaper);
    p.drawRect(QRectF(2.5, 6.5, 19, 12));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(2.5, 6.5), QPointF(12, 13.5));
    p.drawLine(QPointF(21.5, 6.5), QPointF(12, 13.5));
    drawStone(p, QPointF(18.5, 17.5), 3.2, true);
}

// Two quadratic curves form the eye outline; the iris turns green when on.
void drawSpectate(QPainter& p, bool on) {
    QPainterPath eye;
    eye.moveTo(2, 12);
    eye.quadTo(12, 2, 22, 12);
    eye.quadTo(12, 22, 2, 12);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(on ? QColor(255, 236, 170) : kPaper);
    p.drawPath(eye);
    p.setBrush(on ? kGreen : kBlue);
    p.drawEllipse(QPointF(12, 12), 4, 4);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
}

// The bowl curve dips below and closes with a straight rim across the top. The stones are painted
// afterwards so they sit over the rim.
void drawNigiri(QPainter& p) {
    QLinearGradient bowl(0, 10, 0, 22);
    bowl.setColorAt(0, QColor(176, 120, 60));
    bowl.setColorAt(1, QColor(110, 66, 26));
    p.setPen(QPen(QColor(80, 50, 20), 0.8));
    p.setBrush(bowl);
    QPainterPath body;
    body.moveTo(2, 12);
    body.cubicTo(2, 24, 22, 24, 22, 12);
    body.closeSubpath();
    p.drawPath(body);
    drawStone(p, QPointF(8, 10), 3, false);
    drawStone(p, QPointF(14, 9), 3, false);
    drawStone(p, QPointF(11, 6), 3, false);
    drawStone(p, QPointF(17, 11), 2.6, false);
}

void drawResign(QPainter& p) {
    p.setPen(QPen(QColor(110, 80, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 3), QPointF(5, 22));
    QPainterPath flag;
    flag.moveTo(5.5, 4);
    flag.cubicTo(10, 2, 14, 7, 20, 4.5);
    flag.lineTo(20, 13.5);
    flag.cubicTo(14, 16, 10, 11, 5.5, 13);
    flag.closeSubpath();
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(Qt::white);
    p.drawPath(flag);
}

// Every enumerator has a case and there is no default. A value outside the enum draws nothing and
// leaves the pixmap transparent.
void drawIcon(QPainter& p, ToolIcon icon) {
    switch (icon) {
        case ToolIcon::NewGame:
            return drawNewGame(p);
        case ToolIcon::Open:
            return drawOpen(p);
        case ToolIcon::Save:
            return drawSave(p);
        case ToolIcon::Print:
            return drawPrint(p);
        case ToolIcon::TextBoard:
            return drawTextBoard(p);
        case ToolIcon::First:
            return drawFirstOrLast(p, false);
        case ToolIcon::Last:
            return drawFirstOrLast(p, true);
        case ToolIcon::StepOne:
            return drawStep(p, QStringLiteral("1"));
        case ToolIcon::StepTen:
            return drawStep(p, QStringLiteral("10"));
        case ToolIcon::Revert:
            return drawRevert(p);
        case ToolIcon::Pass:
            return drawPass(p);
        case ToolIcon::Count:
        case ToolIcon::CountOn:
            return drawCount(p, icon == ToolIcon::CountOn);
        case ToolIcon::PlaceOff:
        case ToolIcon::PlaceBlack:
        case ToolIcon::PlaceWhite:
        case ToolIcon::PlaceErase:
            return drawPlacement(p, icon);
        case ToolIcon::Connect:
        case ToolIcon::ConnectOn:
            return drawConnect(p, icon == ToolIcon::ConnectOn);
        case ToolIcon::Correct:
        case ToolIcon::CorrectOn:
            return drawCorrect(p, icon == ToolIcon::CorrectOn);
        case ToolIcon::RealTime:
        case ToolIcon::RealTimeOn:
            return drawRealTime(p, icon == ToolIcon::RealTimeOn);
        case ToolIcon::SendGame:
        case ToolIcon::SendGameOn:
            return drawSendGame(p, icon == ToolIcon::SendGameOn);
        case ToolIcon::Spectate:
        case ToolIcon::SpectateOn:
            return drawSpectate(p, icon == ToolIcon::SpectateOn);
        case ToolIcon::Nigiri:
            return drawNigiri(p);
        case ToolIcon::Resign:
            return drawResign(p);
    }
}

}  // namespace

// The transparent fill keeps undrawn areas see-through. The scale uses floating division, so size
// 32 gives 1.333 and grid point (12,12) lands at (16,16).
QPixmap DrawToolPixmap(ToolIcon icon, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 24.0, size / 24.0);
    drawIcon(p, icon);
    return pixmap;
}

// Only the Normal/Off pixmap is given; QIcon derives its other looks, such as disabled, from it.
QIcon ToolIconSet(ToolIcon off) {
    QIcon set;
    set.addPixmap(DrawToolPixmap(off), QIcon::Normal, QIcon::Off);
    return set;
}

// Builds on the single-picture set and adds the On pixmap, which QIcon shows while a checkable
// button is checked.
QIcon ToolIconSet(ToolIcon off, ToolIcon on) {
    QIcon set = ToolIconSet(off);
    set.addPixmap(DrawToolPixmap(on), QIcon::Normal, QIcon::On);
    return set;
}

// Pixmaps are made at four sizes so QIcon can pick the nearest size. On the 22-wide box with 4
// lines the step is 5.5, putting the two stones exactly on the inner crossings at 9.25 and 14.75.
QIcon ApplicationIcon() {
    QIcon set;
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        drawBoard(p, QRectF(1, 1, 22, 22), 4);
        drawStone(p, QPointF(9.25, 9.25), 3.6, true);
        drawStone(p, QPointF(14.75, 14.75), 3.6, false);
        // Painting is ended before the pixmap is handed to the icon set.
        p.end();
        set.addPixmap(pixmap);
    }
    return set;
}

}  // namespace kestrow
