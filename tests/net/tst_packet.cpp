// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Packets: every kind comes back as it went; a damaged, forged or out-of-range one is dropped
// with the right reason; join codes read as people type them.

#include "joincode.h"
#include "packet.h"
#include "packetkey.h"
#include "replaywindow.h"

#include <QTest>
#include <cstdint>
#include <functional>
#include <vector>

using namespace tamo::qbbl;
using namespace tamo::qbbl::net;

Q_DECLARE_METATYPE(tamo::qbbl::net::Packet)
Q_DECLARE_METATYPE(tamo::qbbl::net::Drop)

namespace {

const PacketKey key("7KQ2M9XD");
using Bytes = std::vector<std::uint8_t>;
using Damage = std::function<void(Bytes&)>;

Packet SomeFrames()
{
    Frames frames;
    frames.frame = 120;
    frames.ack = 118;
    frames.first = 115;
    frames.inputs = {0x0, 0x5, 0xf, 0x1, 0x2}; // an odd count: half a byte unused
    frames.checksum = Checksum{120, 0x0123456789abcdefULL};
    frames.pause_epoch = 3;
    frames.paused = true;
    frames.ping_ms = 70'000;
    frames.echo_ms = 69'950;
    frames.echo_delay_ms = 12;
    frames.frame_part = 200;
    return Packet{0xdeadbeef, 42, frames};
}

Packet SomeWelcome()
{
    Welcome welcome;
    welcome.nonce = 99;
    welcome.protocol = 1;
    welcome.model = 1;
    welcome.arena.screen_width = 1280;
    welcome.arena.screen_height = 720;
    welcome.arena.n_balls = BallCount::two;
    welcome.arena.n_obstacles = ObstacleCount::two;
    welcome.arena.formation = Formation::line;
    welcome.arena.friction = low_friction;
    welcome.rule = RuleOf(MatchLength::minutes_5);
    welcome.seed = 7;
    welcome.start_hash = 0xfeedULL;
    welcome.name = "Zoë";
    return Packet{5, 1, welcome};
}

// A damage at the body (after the header), signed again with the right key: a packet that
// only a sender with the join code could make, so only the field checks can catch it.
Damage Resigned(std::size_t body_offset, std::uint8_t value)
{
    return [=](Bytes& bytes) {
        bytes.resize(bytes.size() - mac_size);
        bytes.at(header_size + body_offset) = value;
        const auto code = key.Mac(bytes);
        bytes.insert(bytes.end(), code.begin(), code.end());
    };
}

} // namespace

class TstPacket : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<Packet>("packet");
        QTest::newRow("hello") << Packet{0, 1, Hello{1, 1, 0x1122334455667788ULL, "Ann"}};
        QTest::newRow("welcome") << SomeWelcome();
        QTest::newRow("refuse") << Packet{0, 2, Refuse{RefuseReason::model, 1, 7}};
        QTest::newRow("frames") << SomeFrames();
        Frames empty;
        empty.frame = 3;
        QTest::newRow("frames without inputs or checksum") << Packet{1, 2, empty};
        QTest::newRow("bye") << Packet{9, 1000, Bye{}};
    }
    void roundTrip()
    {
        QFETCH(Packet, packet);
        const Bytes bytes = Encode(packet, key);
        QVERIFY(bytes.size() <= max_packet_size);
        const Decoded decoded = Decode(bytes, key);
        QVERIFY(decoded.packet.has_value());
        QVERIFY(*decoded.packet == packet);
    }

    void damaged_data()
    {
        QTest::addColumn<Packet>("packet");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<Drop>("drop");
        const Packet frames = SomeFrames();
        const Packet welcome = SomeWelcome();
        QTest::newRow("empty") << frames << Damage([](Bytes& b) { b.clear(); }) << Drop::malformed;
        QTest::newRow("truncated")
            << frames << Damage([](Bytes& b) { b.resize(b.size() - 1); }) << Drop::forged;
        QTest::newRow("header only")
            << frames << Damage([](Bytes& b) { b.resize(header_size); }) << Drop::malformed;
        QTest::newRow("too long") << frames
                                  << Damage([](Bytes& b) { b.resize(max_packet_size + 1); })
                                  << Drop::malformed;
        QTest::newRow("not our magic")
            << frames << Damage([](Bytes& b) { b[0] ^= 1; }) << Drop::malformed;
        QTest::newRow("another format")
            << frames << Damage([](Bytes& b) { b[2] = 2; }) << Drop::malformed;
        QTest::newRow("a bit flipped in the body")
            << frames << Damage([](Bytes& b) { b[header_size + 3] ^= 0x10; }) << Drop::forged;
        QTest::newRow("a bit flipped in the code")
            << frames << Damage([](Bytes& b) { b.back() ^= 1; }) << Drop::forged;
        QTest::newRow("signed with another join code") << frames << Damage([](Bytes& b) {
            const PacketKey other("7KQ2M9XE");
            b.resize(b.size() - mac_size);
            const auto code = other.Mac(b);
            b.insert(b.end(), code.begin(), code.end());
        }) << Drop::forged;
        // Frames: frame(4) ack(4) first(4) count(1) inputs(3) flags(1) ...
        QTest::newRow("unknown type") << frames << Damage([](Bytes& b) {
            b.resize(b.size() - mac_size);
            b[3] = 77;
            const auto code = key.Mac(b);
            b.insert(b.end(), code.begin(), code.end());
        }) << Drop::malformed;
        QTest::newRow("more inputs than a packet may hold")
            << frames << Resigned(12, max_inputs_per_packet + 1) << Drop::out_of_range;
        QTest::newRow("count says more than there is")
            << frames << Resigned(12, 63) << Drop::malformed;
        QTest::newRow("the unused half of an odd count set")
            << frames << Resigned(15, 0xf2) << Drop::out_of_range;
        QTest::newRow("unknown flag") << frames << Resigned(16, 0x80) << Drop::out_of_range;
        QTest::newRow("inputs far past the sender's frame")
            << frames << Resigned(11, 0x01) << Drop::out_of_range; // first += 2^24
        QTest::newRow("checksum of a frame not played yet")
            << frames << Resigned(20, 0x7f) << Drop::out_of_range;
        // Welcome: nonce(8) protocol(2) model(4) width(4) height(4) balls obstacles formation
        // friction(8) kind count(4) seed(8) hash(8) name
        QTest::newRow("arena too narrow") << welcome << Resigned(15, 0) << Drop::out_of_range;
        QTest::newRow("arena too wide") << welcome << Resigned(17, 0x40) << Drop::out_of_range;
        QTest::newRow("three balls") << welcome << Resigned(22, 3) << Drop::out_of_range;
        QTest::newRow("one obstacle") << welcome << Resigned(23, 1) << Drop::out_of_range;
        QTest::newRow("unknown formation") << welcome << Resigned(24, 3) << Drop::out_of_range;
        QTest::newRow("a friction the dialog has not")
            << welcome << Resigned(25, 0x01) << Drop::out_of_range;
        QTest::newRow("unknown match rule") << welcome << Resigned(33, 3) << Drop::out_of_range;
        QTest::newRow("timed match of no minutes")
            << welcome << Resigned(34, 0) << Drop::out_of_range;
        QTest::newRow("name longer than it may be")
            << welcome << Resigned(54, max_name_bytes + 1) << Drop::out_of_range;
    }
    void damaged()
    {
        QFETCH(Packet, packet);
        QFETCH(Damage, damage);
        QFETCH(Drop, drop);
        Bytes bytes = Encode(packet, key);
        damage(bytes);
        const Decoded decoded = Decode(bytes, key);
        QVERIFY(!decoded.packet.has_value());
        QCOMPARE(decoded.drop, drop);
    }

    void refusalReasonOutOfRange()
    {
        Bytes bytes = Encode(Packet{0, 1, Refuse{RefuseReason::busy, 1, 1}}, key);
        Resigned(0, 9)(bytes);
        QCOMPARE(Decode(bytes, key).drop, Drop::out_of_range);
    }

    void longNamesAreCutOnACharacter()
    {
        // 31 bytes of ASCII, then a two-byte character that would straddle the limit.
        const std::string name = std::string(31, 'a') + "\xc3\xa9" + "zzz";
        const std::string cut = ShortName(name);
        QCOMPARE(cut, std::string(31, 'a'));
        const Decoded decoded = Decode(Encode(Packet{0, 1, Hello{1, 1, 1, name}}, key), key);
        QVERIFY(decoded.packet.has_value());
        QCOMPARE(std::get<Hello>(decoded.packet->body).name, cut);
    }

    void joinCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normal"); // empty: not a code
        QTest::newRow("as shown") << "7KQ2-M9XD"
                                  << "7KQ2M9XD";
        QTest::newRow("lower case, spaces") << " 7kq2 m9xd "
                                            << "7KQ2M9XD";
        QTest::newRow("letters read as digits") << "OIL2-M9XD"
                                                << "0112M9XD";
        QTest::newRow("too short") << "7KQ2-M9X"
                                   << "";
        QTest::newRow("too long") << "7KQ2-M9XDA"
                                  << "";
        QTest::newRow("a letter the alphabet leaves out") << "7KQ2-M9XU"
                                                          << "";
        QTest::newRow("punctuation") << "7KQ2.M9XD"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void joinCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normal);
        const auto code = join_code::Normal(typed.toStdString());
        QCOMPARE(QString::fromStdString(code.value_or("")), normal);
    }

    void randomCodesAreNormalAndDiffer()
    {
        const std::string first = join_code::Random();
        QCOMPARE(join_code::Normal(first).value_or(""), first);
        QCOMPARE(join_code::Normal(join_code::Shown(first)).value_or(""), first);
        // Forty random bits: two draws alike would mean the source is not random.
        QVERIFY(join_code::Random() != first || join_code::Random() != first);
    }

    void replayWindow_data()
    {
        QTest::addColumn<std::vector<std::uint32_t>>("arrivals");
        QTest::addColumn<std::vector<bool>>("accepted");
        QTest::newRow("in order") << std::vector<std::uint32_t>{1, 2, 3}
                                  << std::vector<bool>{true, true, true};
        QTest::newRow("twice") << std::vector<std::uint32_t>{1, 2, 2, 1}
                               << std::vector<bool>{true, true, false, false};
        QTest::newRow("out of order, each once")
            << std::vector<std::uint32_t>{5, 3, 4, 3, 6}
            << std::vector<bool>{true, true, true, false, true};
        QTest::newRow("too old to tell")
            << std::vector<std::uint32_t>{100, 36, 37} << std::vector<bool>{true, false, true};
        QTest::newRow("a jump clears the past") << std::vector<std::uint32_t>{1, 1000, 999, 1000}
                                                << std::vector<bool>{true, true, true, false};
    }
    void replayWindow()
    {
        QFETCH(std::vector<std::uint32_t>, arrivals);
        QFETCH(std::vector<bool>, accepted);
        ReplayWindow window;
        for (std::size_t i = 0; i != arrivals.size(); ++i) {
            QCOMPARE(window.Accept(arrivals[i]), accepted[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TstPacket)
#include "tst_packet.moc"
