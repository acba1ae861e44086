// Kestrow's own help window: the shipped help page in a text browser, opened at a command's
// topic, with back and forward, and links to other sites handed to the web browser.
#pragma once

#include <QToolButton>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace kestrow {

// A window's own help topic, opened by F1 anywhere in it (0: none).
void SetHelpTopic(QWidget* window, int topic);
int HelpTopicOf(const QWidget* window);

// The help page: "KestrowHelp.html" in the current folder, else in the program's data folder,
// else the copy built into the program, so that help opens on every machine.
QUrl HelpPageUrl();

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows and raises the window at the topic's anchor (0: the top of the page).
    void showTopic(int topic);

    QTextBrowser* browser() const { return m_browser; }
    QToolButton* backButton() const { return m_back; }
    QToolButton* forwardButton() const { return m_forward; }

  private:
    void followLink(const QUrl& url);

    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QToolButton* m_contents = nullptr;
};

}  // namespace kestrow
