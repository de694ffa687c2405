// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tamo::qbbl::net {

// Whole numbers in and out of a packet, little endian whatever the machine's order.
class ByteWriter
{
public:
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void U16(std::uint16_t value) { Put(value, sizeof value); }
    void U32(std::uint32_t value) { Put(value, sizeof value); }
    void U64(std::uint64_t value) { Put(value, sizeof value); }
    void Bytes(std::span<const std::uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }

    [[nodiscard]] std::vector<std::uint8_t>& Written() { return m_bytes; }

private:
    static constexpr unsigned bits_per_byte = 8;
    void Put(std::uint64_t value, std::size_t size)
    {
        for (std::size_t i = 0; i != size; ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (bits_per_byte * i)));
        }
    }

    std::vector<std::uint8_t> m_bytes;
};

// Reads what a ByteWriter wrote. Reading past the end gives zeros and marks the reader failed,
// so a decoder reads every field and checks Failed() once.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::uint8_t U8() { return static_cast<std::uint8_t>(Get(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Get(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Get(4)); }
    std::uint64_t U64() { return Get(8); }
    std::span<const std::uint8_t> Bytes(std::size_t size)
    {
        if (size > Left()) {
            m_failed = true;
            m_position = m_bytes.size();
            return {};
        }
        const auto bytes = m_bytes.subspan(m_position, size);
        m_position += size;
        return bytes;
    }

    [[nodiscard]] std::size_t Left() const { return m_bytes.size() - m_position; }
    [[nodiscard]] bool Failed() const { return m_failed; }

private:
    static constexpr unsigned bits_per_byte = 8;
    std::uint64_t Get(std::size_t size)
    {
        if (size > Left()) {
            m_failed = true;
            m_position = m_bytes.size();
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i != size; ++i) {
            value |= std::uint64_t{m_bytes[m_position + i]} << (bits_per_byte * i);
        }
        m_position += size;
        return value;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace tamo::qbbl::net
