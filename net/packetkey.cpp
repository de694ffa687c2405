// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packetkey.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <algorithm>

namespace tamo::qbbl::net {

namespace {

// Keeps the key apart from any other use of a hash of the same code.
constexpr std::string_view key_label = "Quabble packet key 1:";

} // namespace

// The key is the SHA-256 digest of the label followed directly by the join code's bytes, so both
// games must pass identical bytes: a different letter case gives a different key.
PacketKey::PacketKey(std::string_view join_code)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(key_label.data(), static_cast<qsizetype>(key_label.size())));
    hash.addData(QByteArrayView(join_code.data(), static_cast<qsizetype>(join_code.size())));
    const QByteArray digest = hash.result();
    // The digest is 32 bytes, exactly key_size; a larger key_size would read past its end.
    std::copy_n(digest.constData(), key_size, reinterpret_cast<char*>(m_key.data()));
}

PacketKey::Code PacketKey::Mac(std::span<const std::uint8_t> bytes) const
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256,
                                   QByteArray(reinterpret_cast<const char*>(m_key.data()),
                                              static_cast<qsizetype>(m_key.size())));
    mac.addData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    const QByteArray result = mac.result();
    Code code{};
    // Keeps the first 12 of the 32 bytes, the same length as mac_size.
    std::copy_n(result.constData(), code_size, reinterpret_cast<char*>(code.data()));
    return code;
}

bool PacketKey::Verify(std::span<const std::uint8_t> bytes,
                       std::span<const std::uint8_t> code) const
{
    // The loop below reads code_size bytes, so a shorter span must be turned away first.
    if (code.size() != code_size) {
        return false;
    }
    const Code expected = Mac(bytes);
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i != code_size; ++i) {
        // Differing bits stay set: 0x5A against 0x58 leaves 0x02, which later equal bytes cannot
        // clear, so no early exit is needed.
        difference |= static_cast<std::uint8_t>(expected[i] ^ code[i]);
    }
    return difference == 0;
}

} // namespace tamo::qbbl::net
