/*
 * Shows the shipped help page in its own window, opened at a numbered topic. Each window's topic
 * is kept as a dynamic Qt property: SetHelpTopic writes it and HelpTopicOf reads it. HelpPageUrl
 * picks the page from the current folder, then the data folder, then the copy built into the
 * program. The browser does not follow links itself, so every click goes through followLink. Page
 * links stay in the browser; web and mail links go to the desktop's browser. The back and forward
 * buttons follow the browser's history signals.
 */
#include "ui/dialogs/help_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/core/settings.h"

namespace kestrow {
namespace {

const QString kPageName = QStringLiteral("KestrowHelp.html");
// SetHelpTopic and HelpTopicOf share this name; a window that never had it set reads back as 0.
const char* const kHelpTopicProperty = "helpContext";

// A flat tool button that raises under the mouse; its shortcut works while the help window has
// focus.
QToolButton* navigationButton(QWidget* parent, const QString& caption, const QKeySequence& key,
                              const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setShortcut(key);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

// Links that leave the page: the web and mail.
bool isOutsideLink(const QUrl& url) {
    const QString scheme = url.scheme();
    // Any other scheme stays in the help browser, including an empty one (a relative link such as
    // "#12") and file or qrc.
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto") || scheme == QLatin1String("ftp");
}

}  // namespace

void SetHelpTopic(QWidget* window, int topic) {
    window->setProperty(kHelpTopicProperty, topic);
}

int HelpTopicOf(const QWidget* window) {
    // A null window gives 0. So does a window without the property, because an unset property
    // converts to 0.
    return window == nullptr ? 0 : window->property(kHelpTopicProperty).toInt();
}

QUrl HelpPageUrl() {
    // The first candidate that exists as a regular file wins, so a page in the current folder
    // overrides the one in the data folder.
    for (const QString& path :
         {QDir::current().filePath(kPageName),
          QString::fromStdString((DataFolder() / kPageName.toStdString()).string())}) {
        if (QFileInfo(path).isFile()) {
            return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        }
    }
    // The built-in copy is the last resort and is returned without any check.
    return QUrl(QStringLiteral("qrc:/help/") + kPageName);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("ケストロウ ヘルプ"));
    resize(720, 640);

    m_back = navigationButton(this, QStringLiteral("← 戻る"), QKeySequence::Back,
                              QStringLiteral("前に見ていた所に戻ります。"));
    m_forward = navigationButton(this, QStringLiteral("進む →"), QKeySequence::Forward,
                                 QStringLiteral("戻る前の所に進みます。"));
    m_contents = navigationButton(this, QStringLiteral("目次"), QKeySequence(),
                                  QStringLiteral("ヘルプの初めに戻ります。"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Clicks are not followed automatically; anchorClicked hands each one to followLink, which
    // decides where it goes.
    m_browser->setOpenLinks(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_contents);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    // Both buttons start disabled; from then on the browser's backwardAvailable and
    // forwardAvailable signals switch them.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QToolButton::clicked, this, [this] { showTopic(0); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
}

void HelpWindow::showTopic(int topic) {
    QUrl url = HelpPageUrl();
    // A topic is an anchor named by its number: topic 64 opens ".../KestrowHelp.html#64".
    if (topic > 0) {
        url.setFragment(QString::number(topic));
    }
    m_browser->setSource(url);
    // With no anchor, the view and cursor are moved to the start explicitly, so the contents open
    // at the top whatever place was shown before.
    if (topic <= 0) {
        m_browser->scrollToAnchor(QString());
        m_browser->moveCursor(QTextCursor::Start);
    }
    show();
    // Only the minimised flag is cleared, so a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void HelpWindow::followLink(const QUrl& url) {
    if (!isOutsideLink(url)) {
        // A relative link is resolved against the page shown, so "#12" stays on the current page
        // and the browser's history records it for 戻る.
        m_browser->setSource(m_browser->source().resolved(url));
        return;
    }
    if (!QDesktopServices::openUrl(url)) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("%1 をブラウザで開けません。").arg(url.toString()));
    }
}

}  // namespace kestrow
