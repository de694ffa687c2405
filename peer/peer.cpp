// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "peer.h"

#include "computer.h"
#include "connection.h"
#include "frame.h"
#include "steadyclock.h"
#include "udplink.h"

#include <QHostAddress>
#include <QHostInfo>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace tamo::qbbl::peer {

namespace {

// Plays one side of a match in a single loop and reports how it went. Run opens the UDP link,
// builds the connection on it and then repeats: wait briefly for a datagram, update the
// connection, let the computer choose its keys when the frame has changed, and note the times that
// matter. The loop ends only through a return: on refusal, when nobody joins a host in time, on a
// broken match, or a while after the session has settled. Both endings that have a session go
// through Report, which prints one set of figures as JSON or as text.
constexpr int wait_ms = 1;
// How long a host waits for someone to join.
constexpr std::int64_t join_wait_us = 60'000 * net::us_per_ms;
// After its last frame a side keeps answering this long, so that the other side hears all
// it needs to settle too.
constexpr std::int64_t linger_us = 1'000 * net::us_per_ms;
// The start is over after this long: the frames kept a second are counted again from here.
constexpr std::int64_t steady_after_us = 5'000 * net::us_per_ms;

// A literal address is taken as it stands, without a lookup. Anything else goes through
// QHostInfo::fromName, which blocks until the lookup ends, and the first address found is used. On
// failure the reason is already written to ERR, so the caller only has to return.
std::optional<QHostAddress> Resolve(const std::string& name, std::ostream& err)
{
    QHostAddress address;
    if (address.setAddress(QString::fromStdString(name))) {
        return address;
    }
    const QHostInfo info = QHostInfo::fromName(QString::fromStdString(name));
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        err << "quabble-peer: cannot find the host " << name << ": "
            << info.errorString().toStdString() << "\n";
        return std::nullopt;
    }
    return info.addresses().front();
}

// The names double as keys in the JSON output, so changing one changes what a reader of that
// output must look for. A new kind of Drop needs a case here, or it is printed with an empty name.
const char* DropName(net::Drop drop)
{
    switch (drop) {
    case net::Drop::malformed:
        return "malformed";
    case net::Drop::forged:
        return "forged";
    case net::Drop::out_of_range:
        return "out_of_range";
    case net::Drop::wrong_session:
        return "wrong_session";
    case net::Drop::replayed:
        return "replayed";
    case net::Drop::stranger:
        return "stranger";
    }
    return "";
}

// Pads to 16 digits, the full width of 64 bits, so that the hashes printed by the two sides can be
// compared as text: 0xab gives 00000000000000ab.
std::string Hex(std::uint64_t value)
{
    std::ostringstream text;
    text << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

// When the frames were played: real time kept or not.
struct Timing
{
    double seconds = 0.0;           // from the start to the settled end
    double frames_per_second = 0.0; // from the start to the last frame played
    // The same from a few seconds in: without the start, where the host is ahead by a one-way
    // trip and gives it back, and the input delay finds its length.
    double steady_frames_per_second = 0.0;
};

// The connection must already have a session, as the pointer is followed without a check. Frames
// and hash come from the confirmed state, not from the predicted one, so they are the figures to
// compare between the two sides.
void Report(const Options& options, const net::Connection& connection, const Timing& timing,
            std::ostream& out)
{
    const double seconds = timing.seconds;
    const net::Session& session = *connection.GetSession();
    const net::SessionStats stats = connection.GetStats();
    // A match that ends at the moment it starts has zero seconds; its rates are given as 0 rather
    // than divided by zero.
    const auto per_second = [seconds](std::int64_t count) {
        return seconds > 0 ? static_cast<double>(count) / seconds : 0.0;
    };
    std::ostringstream dropped;
    // Builds the list of dropped packets once for both forms. A count of 2 for forged becomes
    // "forged": 2 in JSON and forged 2 in text. The index serves both as the Drop value and as the
    // place in the array.
    for (std::size_t i = 0; i != net::drop_kinds; ++i) {
        dropped << (i == 0 ? "" : ", ") << (options.json ? "\"" : "")
                << DropName(static_cast<net::Drop>(i)) << (options.json ? "\": " : " ")
                << stats.dropped[i];
    }
    const std::string desync =
        session.GetDesync() ? "frame " + std::to_string(session.GetDesync()->frame) : "none";
    // These settings stay on the caller's stream after the return. They give the rates two
    // decimals and leave the whole numbers as they are.
    out << std::fixed << std::setprecision(2);
    if (options.json) {
        out << "{\"side\": \"" << (options.host ? "host" : "join") << "\", "
            << "\"frames\": " << session.GetConfirmedFrame() << ", "
            << "\"hash\": \"" << Hex(session.GetConfirmed().Hash()) << "\", "
            << "\"desync\": " << (session.GetDesync() ? "true" : "false") << ", "
            << "\"seconds\": " << seconds << ", "
            << "\"frames_per_second\": " << timing.frames_per_second << ", "
            << "\"steady_frames_per_second\": " << timing.steady_frames_per_second << ", "
            << "\"rollbacks\": " << stats.rollbacks << ", "
            << "\"rollbacks_per_second\": " << per_second(stats.rollbacks) << ", "
            << "\"longest_rollback\": " << stats.longest_rollback << ", "
            << "\"stalled_frames\": " << stats.stalled_frames << ", "
            << "\"slowed_frames\": " << stats.slowed_frames << ", "
            << "\"input_delay\": " << session.GetInputDelay() << ", "
            << "\"input_delay_changes\": " << stats.input_delay_changes << ", "
            << "\"bytes_sent_per_second\": " << per_second(stats.bytes_sent) << ", "
            << "\"bytes_received_per_second\": " << per_second(stats.bytes_received) << ", "
            << "\"round_trip_ms\": " << static_cast<double>(stats.round_trip_us) / 1000.0
            << ", \"dropped\": {" << dropped.str() << "}}\n";
        return;
    }
    out << (options.host ? "host" : "join") << ": " << session.GetConfirmedFrame() << " frames in "
        << seconds << " s, final state " << Hex(session.GetConfirmed().Hash())
        << ", mismatch: " << desync << "\n"
        << "  rollbacks " << stats.rollbacks << " (" << per_second(stats.rollbacks)
        << " a second), longest " << stats.longest_rollback << " frames; stalled "
        << stats.stalled_frames << " frames, slowed " << stats.slowed_frames << "; input delay "
        << session.GetInputDelay() << " frames (changed " << stats.input_delay_changes
        << " times)\n"
        << "  sent " << per_second(stats.bytes_sent) << " bytes a second, received "
        << per_second(stats.bytes_received) << "; round trip "
        << static_cast<double>(stats.round_trip_us) / 1000.0 << " ms\n"
        << "  dropped: " << dropped.str() << "\n";
}

} // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err)
{
    QString error;
    std::unique_ptr<net::UdpLink> link;
    std::string peer_address;
    if (options.host) {
        QHostAddress address;
        if (!address.setAddress(QString::fromStdString(options.listen_address))) {
            err << "quabble-peer: not an address to listen on: " << options.listen_address << "\n";
            return bad_command_line;
        }
        link = net::UdpLink::Listen(address, options.port, error);
        if (!link) {
            err << "quabble-peer: cannot listen on port " << options.port << ": "
                << error.toStdString() << "\n";
            return not_played;
        }
        // The port is read back from the socket because port 0 lets the system pick one. std::endl
        // flushes, so a script reading through a pipe learns the port while the match is still
        // waiting for its joiner.
        out << "listening on " << link->Socket().localPort() << std::endl;
    } else {
        const auto address = Resolve(options.join_address, err);
        if (!address) {
            return not_played;
        }
        link = net::UdpLink::Connect(*address, options.port, error);
        if (!link) {
            err << "quabble-peer: cannot open a socket: " << error.toStdString() << "\n";
            return not_played;
        }
        peer_address = options.join_address + ":" + std::to_string(options.port);
    }

    // The link and the clock are declared before the connection that is given them, so they are
    // destroyed after it. Keep that order.
    net::SteadyClock clock;
    net::SessionSettings settings;
    settings.last_frame = static_cast<std::uint32_t>(options.seconds * frames_per_second);
    net::MatchSetup setup;
    setup.arena = ArenaSettingsFor(options.arena, standard_arena_size);
    setup.rule = RuleOf(options.arena.match_length);
    setup.seed = options.seed;
    auto connection =
        options.host
            ? net::Connection::Host(*link, clock, options.code, options.name, setup, settings)
            : net::Connection::Join(*link, clock, options.code, options.name, settings);

    const std::size_t player = options.host ? 0 : 1;
    // The two sides get different seeds even when both are started with the same --seed: 7 gives
    // 14 for the host and 15 for the joiner.
    Computer computer(player, options.level, options.seed * 2 + player);
    // No real frame has this number, so the very first frame already counts as new and gets a
    // decision.
    std::uint32_t decided_frame = std::numeric_limits<std::uint32_t>::max();
    std::int64_t started_us = 0;
    std::optional<std::int64_t> settled_us;
    std::optional<std::int64_t> last_played_us;
    std::optional<std::pair<std::int64_t, std::uint32_t>> steady_from; // when, at which frame
    // Works out the rates up to END_US. It follows the session pointer, so it may be called only
    // once there is a session. When the last frame was never reached, END_US stands in for the
    // time it was played.
    const auto timing = [&](std::int64_t end_us) {
        Timing times;
        times.seconds = static_cast<double>(end_us - started_us) / 1e6;
        const std::int64_t played_us = last_played_us.value_or(end_us);
        const net::Session& session = *connection->GetSession();
        if (played_us > started_us) {
            // Times are in microseconds, hence the factor: 3000 frames in 60,000,000 us make 50 a
            // second.
            times.frames_per_second =
                session.GetFrame() * 1e6 / static_cast<double>(played_us - started_us);
        }
        // Counts only what came after the steady mark: from frame 250 at 5 s to frame 3000 at 60
        // s, 2750 frames in 55 s make 50 a second. A match that ends before the mark keeps 0.
        if (steady_from && played_us > steady_from->first) {
            times.steady_frames_per_second = (session.GetFrame() - steady_from->second) * 1e6 /
                                             static_cast<double>(played_us - steady_from->first);
        }
        return times;
    };
    for (;;) {
        // Sleeps until a datagram arrives or the short wait is over, which keeps the loop from
        // spinning. The result does not matter: the connection is updated either way, since it
        // also has work that depends on time alone.
        link->Socket().waitForReadyRead(wait_ms);
        connection->Update();
        const std::int64_t now = clock.NowUs();
        if (connection->GetPhase() == net::Connection::Phase::refused) {
            err << "quabble-peer: " << net::Describe(*connection->GetRefusal(), peer_address)
                << "\n";
            return not_played;
        }
        net::Session* session = connection->GetSession();
        if (!session) {
            // The clock starts at zero when it is constructed above, so NOW is the time waited so
            // far. A joiner has no limit here and goes on until its connection gives a session or
            // a refusal.
            if (options.host && now >= join_wait_us) {
                err << "quabble-peer: nobody joined in " << join_wait_us / 1'000'000 << " s\n";
                return not_played;
            }
            continue;
        }
        // Zero stands for not started. The time is taken at the first pass with a session, so
        // waiting for the other side does not lower the rates.
        if (started_us == 0) {
            started_us = now;
        }
        const auto state = session->GetState();
        if (state == net::Session::State::lost || state == net::Session::State::left ||
            state == net::Session::State::desync) {
            const char* what = state == net::Session::State::lost   ? "Connection lost"
                               : state == net::Session::State::left ? "the other side left"
                                                                    : "the two games differ";
            // The reason goes to ERR, yet the figures so far still go to OUT, so a broken match
            // can be examined too.
            err << "quabble-peer: " << what << " at frame " << session->GetFrame() << "\n";
            Report(options, *connection, timing(now), out);
            return not_played;
        }
        // The loop passes far more often than frames are played, so the computer decides only when
        // the frame number has changed. If one update plays several frames, they share one
        // decision.
        if (session->GetFrame() != decided_frame) {
            decided_frame = session->GetFrame();
            const Hands hands = computer.Decide(session->GetMatch().GetGame());
            // Both keys are stated anew with each decision, so a key held from an earlier frame is
            // let go as soon as the computer no longer wants it.
            hands.push ? session->Press(Action::accelerate) : session->Release(Action::accelerate);
            hands.turn ? session->Press(Action::turn) : session->Release(Action::turn);
        }
        if (!steady_from && now - started_us >= steady_after_us) {
            steady_from = std::pair{now, session->GetFrame()};
        }
        // Kept from the first pass that sees the last frame, so the time spent settling afterwards
        // does not lower the frame rate.
        if (session->GetFrame() == settings.last_frame && !last_played_us) {
            last_played_us = now;
        }
        if (session->IsSettled() && !settled_us) {
            settled_us = now;
        }
        // Until the linger time is over the loop goes on updating the connection, which is what
        // answers the other side. The timing ends at the settled moment, so the linger is not part
        // of the seconds. A mismatch still turns the exit status into not_played.
        if (settled_us && now - *settled_us >= linger_us) {
            Report(options, *connection, timing(*settled_us), out);
            return session->GetDesync() ? not_played : played;
        }
    }
}

} // namespace tamo::qbbl::peer
