// Hand-offs arrive as pokes on "GAME1"; answers go out on one conversation to "Kestrow", kept
// open between answers, whose end means Kestrow has quit.
#include "bridge_service.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

#include "link/poke_text.h"

namespace kestrow {

namespace {

QString QStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

}  // namespace

BridgeService::BridgeService(Bridge& bridge, std::ostream& errors, std::ostream* log)
    : m_bridge(bridge), m_errors(errors), m_log(log) {
    QObject::connect(
        &m_server, &PokeServer::poked, &m_server,
        [this](const QString&, const QString&, const QByteArray& data) { received(data); });
    QObject::connect(&m_kestrow, &PokeConversation::failed, &m_server, [this](const QString& why) {
        m_errors << "Game1: Kestrow に答えを送れません: " << why.toStdString() << std::endl;
    });
    QObject::connect(&m_kestrow, &PokeConversation::closed, &m_server, [this] {
        if (m_gone) {
            m_gone();
        }
    });
}

std::optional<std::string> BridgeService::listen() {
    if (m_server.listen(QStringOf(kEngineService), QStringOf(kLinkTopic))) {
        return std::nullopt;
    }
    if (m_server.state() == PokeServer::State::OtherOwner) {
        return "GAME1 はもう別の Game1 が受け持っています";
    }
    return m_server.errorText().toStdString();
}

void BridgeService::received(const QByteArray& data) {
    m_pending = data;
    if (!m_answering) {
        QTimer::singleShot(0, &m_server, [this] { answerPending(); });
    }
}

void BridgeService::answerPending() {
    m_answering = true;
    while (m_pending) {
        const QByteArray data = *m_pending;
        m_pending.reset();
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> answer =
            m_bridge.answer(JoinedLines(PokeLines(std::string_view(data.data(), data.size()))));
        // A hand-off that came while the engine thought replaces the one it thought about; its
        // bytes are waiting already, but its conversation takes a few turns of the loop to open.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (m_pending || answer.empty()) {
            continue;
        }
        if (!m_kestrow.isOpen() && m_kestrow.state() != PokeConversation::State::Connecting) {
            m_kestrow.open(QStringOf(kOwnService), QStringOf(kLinkTopic));
        }
        const std::string poke = PokeData(answer);
        m_kestrow.poke(QStringOf(kLinkItem),
                       QByteArray(poke.data(), static_cast<qsizetype>(poke.size())));
        if (m_log) {
            const double total =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            *m_log << "-- answered " << answer.front() << " after move " << answer.back() << " in "
                   << total << " ms, genmove " << m_bridge.lastGenmoveMs() << " ms" << std::endl;
        }
    }
    m_answering = false;
}

}  // namespace kestrow
