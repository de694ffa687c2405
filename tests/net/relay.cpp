// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quabble_relay: sits between two ends of an online match on loopback and spoils the line as
// told, in user space (these machines have no netem): delay, jitter, loss, duplication and
// reordering, each way alike. The joiner sends to the relay's port; the relay passes it on to
// the host's port on 127.0.0.1, and the host's answers back to whoever sent first. It talks to
// loopback only.
//   quabble_relay --to HOST_PORT [--listen PORT] [--delay MS] [--jitter MS] [--loss P]
//                 [--duplicate P] [--reorder P] [--seed S]
// It prints "relaying on PORT" once it listens, and runs until it is stopped.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Moves datagrams between two loopback sockets through two queues ordered by due time. The socket
// handlers only fill the queues, rolling loss, copies and delay on arrival, and a repeating timer
// drains whatever has come due. Both directions draw from one random generator and share one set
// of faults. Everything runs on a single Qt event loop, so the shared state needs no locks.
constexpr int tick_ms = 1;
// A longer datagram is cut to this many bytes as it is received.
constexpr int max_datagram = 2048;
// A held datagram is overtaken only by those that follow closely: with a 50 ms delay and no jitter
// it is due after 80 ms, behind ones sent up to 30 ms later.
constexpr double reorder_extra_ms = 30.0;

struct Faults
{
    double delay_ms = 0;
    double jitter_ms = 0;
    double loss = 0;
    double duplicate = 0;
    double reorder = 0;
};

struct Options
{
    // Zero lets the system pick a free port, which is then printed.
    quint16 listen = 0;
    // Zero means not given, so an explicit --to 0 is refused too.
    quint16 to = 0;
    Faults faults;
    std::uint64_t seed = 1;
};

// Takes the text only if all of it is one number from 0 to the highest allowed, so "5ms", an empty
// text and "nan" fail. The value may be written even when the result is false.
bool Number(const std::string& text, double& value, double highest)
{
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && last == text.data() + text.size() && value >= 0 &&
           value <= highest;
}

bool Parse(const std::vector<std::string>& arguments, Options& options, std::string& error)
{
    constexpr double most_ms = 10'000;
    constexpr double most_port = 65535;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Checked before the name is looked at, so an unknown option in last place is reported as
        // lacking a value.
        if (i + 1 == arguments.size()) {
            error = option + " needs a value";
            return false;
        }
        const std::string& value = arguments[++i];
        double number = 0;
        bool ok = false;
        if (option == "--listen" || option == "--to") {
            // The range check comes first, so this int cast only sees a port that fits; 80.5 would
            // become 80, differ and be refused.
            ok = Number(value, number, most_port) && number == static_cast<int>(number);
            (option == "--listen" ? options.listen : options.to) = static_cast<quint16>(number);
        } else if (option == "--delay" || option == "--jitter") {
            ok = Number(value, number, most_ms);
            (option == "--delay" ? options.faults.delay_ms : options.faults.jitter_ms) = number;
        } else if (option == "--loss" || option == "--duplicate" || option == "--reorder") {
            ok = Number(value, number, 1.0);
            (option == "--loss"        ? options.faults.loss
             : option == "--duplicate" ? options.faults.duplicate
                                       : options.faults.reorder) = number;
        } else if (option == "--seed") {
            // Up to this limit a double holds every whole number exactly, so no whole seed is
            // altered; a fraction is dropped, 1.9 giving 1.
            ok = Number(value, number, 1e15);
            options.seed = static_cast<std::uint64_t>(number);
        } else {
            error = "unknown option " + option;
            return false;
        }
        if (!ok) {
            error = "bad value for " + option + ": " + value;
            return false;
        }
    }
    if (options.to == 0) {
        error = "--to HOST_PORT is needed";
        return false;
    }
    return true;
}

// Datagrams on their way one way, by when they are due.
class Direction
{
public:
    // Keeps references only, so the faults and the generator must outlive it.
    Direction(const Faults& faults, std::mt19937_64& random) : m_faults(faults), m_random(random) {}

    void Carry(const QByteArray& data, double now_ms)
    {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        std::uniform_real_distribution<double> jitter(-m_faults.jitter_ms, m_faults.jitter_ms);
        if (chance(m_random) < m_faults.loss) {
            return;
        }
        const int copies = chance(m_random) < m_faults.duplicate ? 2 : 1;
        for (int copy = 0; copy != copies; ++copy) {
            // Rolled for each copy, so a pair can arrive apart. Jitter above the delay can give a
            // time already past: 5 ms with 20 ms of jitter ranges from 15 ms ago to 25 ms ahead,
            // and a past one goes out at the next tick.
            double due = now_ms + m_faults.delay_ms + jitter(m_random);
            if (chance(m_random) < m_faults.reorder) {
                due += reorder_extra_ms;
            }
            // The count lets datagrams with equal due times coexist and leave in the order they
            // came.
            m_on_way.emplace(std::pair(due, m_count++), data);
        }
    }

    template <typename Deliver> void DeliverDue(double now_ms, Deliver&& deliver)
    {
        while (!m_on_way.empty() && m_on_way.begin()->first.first <= now_ms) {
            // Sent before it is erased, as the callback is handed a reference into the map.
            deliver(m_on_way.begin()->second);
            m_on_way.erase(m_on_way.begin());
        }
    }

private:
    const Faults& m_faults;
    std::mt19937_64& m_random;
    std::map<std::pair<double, std::uint64_t>, QByteArray> m_on_way;
    std::uint64_t m_count = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Options options;
    std::string error;
    if (!Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "quabble_relay: " << error << "\n";
        return 2;
    }
    const QHostAddress loopback(QHostAddress::LocalHost);
    QUdpSocket front; // the joiner's side
    QUdpSocket back;  // the host's side
    // The back socket takes any free port; the host sees that port as the sender and answers to
    // it.
    if (!front.bind(loopback, options.listen) || !back.bind(loopback, 0)) {
        std::cerr << "quabble_relay: cannot listen: " << front.errorString().toStdString() << "\n";
        return 1;
    }
    std::mt19937_64 random(options.seed);
    Direction to_host(options.faults, random);
    Direction to_joiner(options.faults, random);
    QHostAddress joiner;
    // Zero until the first datagram reaches the front, then fixed for the whole run.
    quint16 joiner_port = 0;
    QElapsedTimer clock;
    clock.start();
    const auto now_ms = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };

    QObject::connect(&front, &QUdpSocket::readyRead, [&] {
        // Emptied completely, since Qt may not signal again while a datagram is left unread.
        while (front.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = front.receiveDatagram(max_datagram);
            if (joiner_port == 0) {
                joiner = datagram.senderAddress();
                joiner_port = static_cast<quint16>(datagram.senderPort());
            }
            // A sender on another port is ignored, so a joiner that comes back on a new port needs
            // a new relay.
            if (datagram.senderPort() == joiner_port) {
                to_host.Carry(datagram.data(), now_ms());
            }
        }
    });
    QObject::connect(&back, &QUdpSocket::readyRead, [&] {
        while (back.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = back.receiveDatagram(max_datagram);
            if (datagram.senderPort() == options.to) {
                to_joiner.Carry(datagram.data(), now_ms());
            }
        }
    });
    QTimer tick;
    // A late timeout adds to the delay of all that is waiting, hence the precise timer.
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = now_ms();
        to_host.DeliverDue(
            now, [&](const QByteArray& data) { back.writeDatagram(data, loopback, options.to); });
        to_joiner.DeliverDue(now, [&](const QByteArray& data) {
            // Until a joiner has sent something there is no address to answer, and what the host
            // sent is dropped when due.
            if (joiner_port != 0) {
                front.writeDatagram(data, joiner, joiner_port);
            }
        });
    });
    tick.start(tick_ms);
    // Flushed at once, so a program waiting on this line through a pipe can go on.
    std::cout << "relaying on " << front.localPort() << std::endl;
    return QCoreApplication::exec();
}
