#include "ui/window/result_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTransform>

#include "ui/board/fonts.h"

namespace kestrow {

namespace {

// Point sizes of the original screen (96 dots per inch) as pixels.
int pointsToPixels(int points) {
    return points * 96 / 72;
}

const QString kLogoHint = QStringLiteral(
    "[計算]を押すとここに盤面の勝敗が表示されます。\nコミがある場合はこれにコミの計算を加えてく"
    "ださい。\nなお、欠け目、セキの中の地も計算してしまうので注意してください。");
const QString kResultHint =
    QStringLiteral("クリックするとコミ入りの勝敗と\n盤面の勝敗とが交互に出ます。");

}  // namespace

QPixmap DrawLogo() {
    QPixmap logo(kResultBoxWidth, kResultBoxHeight);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    const QString name = QStringLiteral("ケストロウ");
    const int titlePixels = pointsToPixels(24);
    // The proportional Gothic of the original sets the five kana in about 124 pixels, leaving room
    // for the version beside them; a wider face is narrowed to the same width. The title is drawn
    // from the windows' font outlines, scaled, slanted and narrowed, so that start-up loads no
    // face of the title's size.
    constexpr int kTitleWidth = 124;
    constexpr qreal kSlant = 0.2;  // the slope of an oblique face
    const qreal natural = ScaledAdvance(kPGothic, titlePixels, name);
    const qreal narrowing = natural > kTitleWidth ? kTitleWidth / natural : 1.0;
    const qreal ascent = QFontMetricsF(PixelFont(kPGothic, kWindowFontPixels)).ascent() *
                         titlePixels / kWindowFontPixels;
    const QPainterPath title = QTransform(narrowing, 0, -kSlant, 1, 0, 0)
                                   .map(ScaledTextOutline(kPGothic, titlePixels, name));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));  // silver shadow
    p.drawPath(title.translated(8, 4 + ascent));
    p.setBrush(QColor(0, 0, 0xFF));
    p.drawPath(title.translated(4, ascent));
    p.setPen(Qt::black);
    DrawWidenedText(p, QRectF(130, 3, kResultBoxWidth - 130, kResultBoxHeight - 3),
                    Qt::AlignLeft | Qt::AlignTop, kPGothic, pointsToPixels(9),
                    QStringLiteral("Ver" KESTROW_VERSION));
    return logo;
}

ResultBox::ResultBox(QWidget* parent)
    : QWidget(parent), m_logo(DrawLogo()), m_message(new QLineEdit(this)) {
    setFixedSize(kResultBoxWidth, kResultBoxHeight);
    m_message->setObjectName(QStringLiteral("PartnerMessage"));
    m_message->setGeometry(rect());
    m_message->setToolTip(QStringLiteral("次の手と一緒に相手に送る一言です。"));
    m_message->hide();
    setCursor(Qt::PointingHandCursor);
    updateHint();
}

void ResultBox::setMessageEditable(bool editable) {
    // Its font is set when it is first shown: a font set on the hidden box would be loaded at
    // start-up.
    if (editable) {
        m_message->setFont(PixelFont(kPGothic, 16));
    }
    m_message->setVisible(editable);
}

void ResultBox::setResult(const QString& text) {
    m_text = text;
    updateHint();
    update();
}

void ResultBox::setResultPoints(int points) {
    m_points = points;
    update();
}

void ResultBox::updateHint() {
    setToolTip(showsLogo() ? kLogoHint : kResultHint);
    setCursor(showsLogo() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void ResultBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (showsLogo()) {
        p.drawPixmap(0, 0, m_logo);
        return;
    }
    // A read-only text box: sunken frame, white ground, the result centred.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 2;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    p.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &p, this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(resultFont());
    p.setPen(Qt::black);
    p.drawText(textArea(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

QRect ResultBox::textArea() const {
    return rect().adjusted(3, 2, -3, -2);
}

QFont ResultBox::resultFont() const {
    // The chosen size, made smaller only as far as the text needs to stand whole on one line
    // inside the frame: the longest results ("盤面白140目勝ち") are wider than the box at 18
    // points.
    const QRect area = textArea();
    int pixels = pointsToPixels(m_points);
    QFont font = PixelFont(kPGothic, pixels);
    constexpr int kSmallest = 6;
    while (pixels > kSmallest) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(m_text) <= area.width() &&
            metrics.height() <= area.height()) {
            break;
        }
        font.setPixelSize(--pixels);
    }
    // A result longer than any count gives (a komi of many digits) is narrowed to fit.
    const int width = QFontMetrics(font).horizontalAdvance(m_text);
    if (width > area.width()) {
        font.setStretch(std::max(1, area.width() * 100 / width));
    }
    return font;
}

void ResultBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

}  // namespace kestrow
