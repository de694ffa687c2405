// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include "frame.h"
#include "inputdelay.h"
#include "link.h"
#include "sendpace.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tamo::qbbl::net {

namespace {

// Behind the clock by more than this (the program was stopped, the machine busy), the session
// starts its count again rather than racing through the frames it missed.
constexpr std::int64_t most_frames_behind = 4;
// While paused or stalled a packet goes at this pace, to show the link is alive.
constexpr std::int64_t keep_alive_us = 100 * us_per_ms;
// How many checksums each side keeps to compare with the other's.
constexpr std::uint32_t kept_checksums = 64;
// The round trip is smoothed over about this many samples, its deviation over fewer.
constexpr std::int64_t round_trip_smoothing = 8;
constexpr std::int64_t deviation_smoothing = 4;
constexpr std::int64_t longest_round_trip_us = 60'000 * us_per_ms;
constexpr std::uint32_t max_echo_delay_ms = std::numeric_limits<std::uint16_t>::max();
// The input delay grows at most once in this many frames, soon, as frames stall without it;
// it shrinks at most once a second. Each change fills or skips a frame of this side's input.
constexpr std::uint32_t input_delay_grow_frames = 5;
constexpr std::uint32_t input_delay_shrink_frames = frames_per_second;
// The input delay grows from the first sample of the round trip on (a frame short stalls), and
// shrinks only once this many have smoothed out the jitter.
constexpr std::int64_t round_trip_samples_to_shrink = 8;
constexpr double frame_parts = 256.0;

} // namespace

Session::Session(const Match& start, std::size_t local_player, bool host, const Clock& clock,
                 Send send, SessionSettings settings)
    : m_settings(settings), m_local_player(local_player), m_host(host), m_clock(clock),
      m_send(std::move(send)), m_current(start), m_confirmed(start),
      m_local_end(settings.input_delay), m_remote_end(settings.input_delay), m_remote_ack(0),
      m_remote_frame(0), m_input_delay(settings.input_delay), m_next_frame_us(clock.NowUs()),
      m_last_heard_us(clock.NowUs())
{
}

Session::State Session::GetState() const
{
    if (m_desync) {
        return State::desync;
    }
    if (m_left) {
        return State::left;
    }
    if (m_lost) {
        return State::lost;
    }
    if (m_clock.NowUs() - m_last_heard_us >= m_settings.waiting_after_us) {
        return State::waiting;
    }
    return m_paused ? State::paused : State::playing;
}

void Session::TogglePause()
{
    if (IsFinal()) {
        return;
    }
    ++m_pause_epoch;
    m_paused = !m_paused;
    m_send_now = true;
    m_time_sync.Reset();
}

void Session::Leave()
{
    if (!IsFinal()) {
        m_send(Bye{});
    }
    m_left = true;
}

void Session::CountSent(std::size_t bytes)
{
    ++m_stats.packets_sent;
    m_stats.bytes_sent += static_cast<std::int64_t>(bytes);
}

bool Session::CanAdvance() const
{
    return m_frame < m_remote_end + m_settings.max_prediction;
}

FrameInput Session::Predicted() const
{
    return m_remote_end == 0 ? no_input : HeldPart(m_remote[m_remote_end - 1]);
}

void Session::PlayFrame(Match& match, std::uint32_t frame, FrameInput local_previous,
                        FrameInput local, FrameInput remote_previous, FrameInput remote) const
{
    (void)frame;
    // Red's input first on both machines, whichever side this is.
    if (m_local_player == 0) {
        ApplyInput(match, 0, local_previous, local);
        ApplyInput(match, 1, remote_previous, remote);
    } else {
        ApplyInput(match, 0, remote_previous, remote);
        ApplyInput(match, 1, local_previous, local);
    }
    match.Frame();
}

void Session::AdjustInputDelay()
{
    if (m_round_trip_samples == 0 || m_frame < m_input_delay_since + input_delay_grow_frames) {
        return;
    }
    const std::uint32_t next = NextInputDelay(
        m_input_delay,
        InputDelayNeeded(m_stats.round_trip_us, m_stats.round_trip_deviation_us,
                         m_settings.max_prediction),
        m_settings.input_delay, std::max(m_settings.input_delay, m_settings.longest_input_delay));
    // A shorter delay makes this frame's keys wait for the next: only when there are none, so
    // that a release and a press a frame apart are not taken for a key held all along.
    if (next > m_input_delay ||
        (next < m_input_delay && m_round_trip_samples >= round_trip_samples_to_shrink &&
         m_frame >= m_input_delay_since + input_delay_shrink_frames && m_gatherer.IsIdle())) {
        m_input_delay = next;
        m_input_delay_since = m_frame;
        ++m_stats.input_delay_changes;
    }
}

void Session::AdvanceFrame()
{
    const std::uint32_t frame = m_frame;
    AdjustInputDelay();
    // This frame's input goes to the frame input_delay on. After the delay grew, the frames
    // between get the keys held before, with no new press: what the other side guesses anyway.
    // After it shrank, that frame already has its input: the keys gathered since wait a frame
    // more and go with the next one, so that no press is lost or doubled.
    const std::uint32_t target = frame + m_input_delay;
    while (m_local_end < target) {
        m_local[m_local_end] = m_local_end == 0 ? no_input : HeldPart(m_local[m_local_end - 1]);
        ++m_local_end;
    }
    if (m_local_end == target) {
        m_local[target] = m_gatherer.Take();
        ++m_local_end;
    }
    const FrameInput remote = frame < m_remote_end ? m_remote[frame] : Predicted();
    m_used_remote[frame] = remote;
    const FrameInput local_previous = frame == 0 ? no_input : m_local[frame - 1];
    const FrameInput remote_previous = frame == 0 ? no_input : m_used_remote[frame - 1];
    PlayFrame(m_current, frame, local_previous, m_local[frame], remote_previous, remote);
    ++m_frame;
    ++m_stats.frames;
    Confirm();
}

void Session::Confirm()
{
    std::optional<std::uint32_t> first_wrong;
    while (m_confirmed_frame < m_frame && m_confirmed_frame < m_remote_end && !m_desync) {
        const std::uint32_t frame = m_confirmed_frame;
        if (!first_wrong && m_used_remote[frame] != m_remote[frame]) {
            first_wrong = frame;
        }
        const FrameInput local_previous = frame == 0 ? no_input : m_local[frame - 1];
        const FrameInput remote_previous = frame == 0 ? no_input : m_remote[frame - 1];
        PlayFrame(m_confirmed, frame, local_previous, m_local[frame], remote_previous,
                  m_remote[frame]);
        m_used_remote[frame] = m_remote[frame];
        const bool red_here = m_local_player == 0;
        m_confirmed_inputs.emplace_back(red_here ? m_local[frame] : m_remote[frame],
                                        red_here ? m_remote[frame] : m_local[frame]);
        ++m_confirmed_frame;
        if (m_confirmed_frame % m_settings.checksum_interval == 0) {
            RecordChecksum(m_confirmed_frame, m_confirmed.Hash());
        }
    }
    if (!first_wrong) {
        return;
    }
    // Back to the last state both inputs are known for, and the frames since played again on
    // the guess as it now stands.
    m_current = m_confirmed;
    for (std::uint32_t frame = m_confirmed_frame; frame != m_frame; ++frame) {
        const FrameInput remote = frame < m_remote_end ? m_remote[frame] : Predicted();
        const FrameInput remote_previous = m_used_remote[frame - 1];
        m_used_remote[frame] = remote;
        PlayFrame(m_current, frame, m_local[frame - 1], m_local[frame], remote_previous, remote);
    }
    const std::int64_t length = m_frame - *first_wrong;
    ++m_stats.rollbacks;
    m_stats.rolled_back_frames += length;
    m_stats.longest_rollback = std::max(m_stats.longest_rollback, length);
}

void Session::RecordChecksum(std::uint32_t frame, std::uint64_t hash)
{
    m_local_sums[frame] = hash;
    m_latest_sum = Checksum{frame, hash};
    m_send_now = true;
    CompareChecksums(frame);
    const std::uint32_t kept = kept_checksums * m_settings.checksum_interval;
    if (frame > kept) {
        std::erase_if(m_local_sums, [&](const auto& sum) { return sum.first < frame - kept; });
        std::erase_if(m_remote_sums, [&](const auto& sum) { return sum.first < frame - kept; });
    }
}

void Session::CompareChecksums(std::uint32_t frame)
{
    const auto local = m_local_sums.find(frame);
    const auto remote = m_remote_sums.find(frame);
    if (m_desync || local == m_local_sums.end() || remote == m_remote_sums.end()) {
        return;
    }
    if (local->second != remote->second) {
        m_desync = Desync{frame, local->second, remote->second};
    }
}

double Session::Position(std::int64_t now) const
{
    // Frames played, and the part of the next one gone by.
    const double to_next = static_cast<double>(m_next_frame_us - now) / frame_us;
    return m_frame + std::clamp(1.0 - to_next, 0.0, 1.0);
}

void Session::Update()
{
    const std::int64_t now = m_clock.NowUs();
    if (IsFinal()) {
        return;
    }
    if (now - m_last_heard_us >= m_settings.lost_after_us) {
        m_lost = true;
        return;
    }
    if (m_paused) {
        m_next_frame_us = now;
    } else {
        if (now - m_next_frame_us > most_frames_behind * frame_us) {
            m_next_frame_us = now;
        }
        while (now >= m_next_frame_us && !m_desync && m_frame < m_settings.last_frame) {
            if (CanAdvance()) {
                AdvanceFrame();
                const std::int64_t stretch = m_time_sync.Stretch();
                m_stats.slowed_frames += stretch > 0 ? 1 : 0;
                m_next_frame_us += frame_us + stretch;
            } else {
                ++m_stats.stalled_frames;
                m_next_frame_us += frame_us;
            }
        }
    }
    const std::int64_t pace = m_paused || !CanAdvance() ? keep_alive_us : send_every_us;
    if (m_send_now || now - m_last_sent_us >= pace) {
        SendFrames(now);
    }
}

void Session::SendFrames(std::int64_t now)
{
    Frames frames;
    frames.frame = m_frame;
    frames.ack = m_remote_end;
    const std::uint32_t oldest =
        m_local_end > max_inputs_per_packet
            ? m_local_end - static_cast<std::uint32_t>(max_inputs_per_packet)
            : 0;
    frames.first = std::max(m_remote_ack, oldest);
    for (std::uint32_t frame = frames.first; frame < m_local_end; ++frame) {
        frames.inputs.push_back(m_local[frame]);
    }
    frames.checksum = m_latest_sum;
    frames.pause_epoch = m_pause_epoch;
    frames.paused = m_paused;
    // The clock in milliseconds, one up so that 0 means "nothing to echo yet".
    frames.ping_ms = static_cast<std::uint32_t>(now / us_per_ms) + 1;
    frames.echo_ms = m_ping_received;
    frames.echo_delay_ms = static_cast<std::uint16_t>(
        std::min<std::int64_t>((now - m_ping_received_at_us) / us_per_ms, max_echo_delay_ms));
    frames.frame_part = m_paused ? 0
                                 : static_cast<std::uint8_t>(std::min(
                                       (Position(now) - m_frame) * frame_parts, frame_parts - 1.0));
    m_send(std::move(frames));
    m_last_sent_us = now;
    m_send_now = false;
}

void Session::Receive(const Packet& packet, std::size_t bytes)
{
    if (IsFinal()) {
        return;
    }
    const std::int64_t now = m_clock.NowUs();
    if (std::holds_alternative<Bye>(packet.body)) {
        m_left = true;
        return;
    }
    const auto* frames = std::get_if<Frames>(&packet.body);
    if (!frames) {
        CountDrop(Drop::out_of_range);
        return;
    }
    // Checked against what this side knows: acknowledged inputs it has sent, a frame the other
    // cannot have played yet without this side's inputs, inputs that fit the window.
    const std::uint64_t end = std::uint64_t{frames->first} + frames->inputs.size();
    if (frames->ack > m_local_end ||
        frames->frame > std::uint64_t{m_local_end} + m_settings.max_prediction ||
        end > std::uint64_t{m_frame} + FrameRing::capacity / 2) {
        CountDrop(Drop::out_of_range);
        return;
    }
    ++m_stats.packets_received;
    m_stats.bytes_received += static_cast<std::int64_t>(bytes);
    m_last_heard_us = now;

    m_remote_ack = std::max(m_remote_ack, frames->ack);
    MeasureRoundTrip(*frames, now);
    const bool newer =
        !m_heard_frames || frames->frame > m_remote_frame ||
        (frames->frame == m_remote_frame && frames->frame_part > m_remote_frame_part);
    if (newer) {
        m_remote_frame = frames->frame;
        m_remote_frame_part = frames->frame_part;
        m_heard_frames = true;
        // Where the other side was when it sent this, against where this side is now: only
        // while both play, and once the round trip says how old the news is.
        if (!m_paused && !frames->paused && m_stats.round_trip_us > 0) {
            m_time_sync.Heard(Position(now), frames->frame + frames->frame_part / frame_parts,
                              static_cast<double>(m_stats.round_trip_us) / 2.0 / frame_us);
        }
    }
    for (std::size_t i = 0; i != frames->inputs.size(); ++i) {
        const auto frame = static_cast<std::uint32_t>(frames->first + i);
        if (frame == m_remote_end) {
            m_remote[frame] = frames->inputs[i];
            ++m_remote_end;
        }
    }
    if (frames->checksum) {
        m_remote_sums[frames->checksum->frame] = frames->checksum->hash;
        CompareChecksums(frames->checksum->frame);
    }
    if (frames->pause_epoch > m_pause_epoch ||
        (frames->pause_epoch == m_pause_epoch && frames->paused != m_paused && !m_host)) {
        m_pause_epoch = frames->pause_epoch;
        m_paused = frames->paused;
    }
    m_ping_received = frames->ping_ms;
    m_ping_received_at_us = now;
    Confirm();
}

void Session::MeasureRoundTrip(const Frames& frames, std::int64_t now)
{
    if (frames.echo_ms == 0) {
        return;
    }
    const std::uint32_t now_ms = static_cast<std::uint32_t>(now / us_per_ms) + 1;
    const std::int64_t sample_us =
        (static_cast<std::int64_t>(static_cast<std::uint32_t>(now_ms - frames.echo_ms)) -
         frames.echo_delay_ms) *
        us_per_ms;
    if (sample_us < 0 || sample_us >= longest_round_trip_us) {
        return;
    }
    SessionStats& stats = m_stats;
    if (m_round_trip_samples == 0) {
        stats.round_trip_us = sample_us;
    } else {
        const std::int64_t error = sample_us - stats.round_trip_us;
        stats.round_trip_us += error / round_trip_smoothing;
        stats.round_trip_deviation_us +=
            (std::abs(error) - stats.round_trip_deviation_us) / deviation_smoothing;
    }
    ++m_round_trip_samples;
}

} // namespace tamo::qbbl::net
