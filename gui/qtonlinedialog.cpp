// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtonlinedialog.h"

#include "focusmark.h"
#include "joincode.h"
#include "keybindings.h"
#include "qtonlinematchdialog.h"
#include "versions.h"

#include <QCloseEvent>
#include <QHostAddress>
#include <QLabel>
#include <QNetworkInterface>
#include <algorithm>

namespace tamo::qbbl {

namespace {

// The handshake is looked after this often; the match window runs the match itself.
constexpr int handshake_tick_ms = 10;
// The host is red, the joiner blue: each side's name from its own controls.
constexpr std::size_t host_name = 0;
constexpr std::size_t joiner_name = 1;

// Controls may hold fewer names than there are sides, so an index past the end gives an empty
// name: with one name set, the host's 0 finds it and the joiner's 1 gets an empty string.
std::string NameOf(const Controls& controls, std::size_t player)
{
    return player < controls.names.size() ? controls.names[player] : std::string();
}

// The addresses of this machine a friend could reach, loopback and link-local left out.
QStringList Addresses()
{
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.isLinkLocal()) {
            continue;
        }
        addresses << address.toString();
    }
    return addresses;
}

} // namespace

QtOnlineDialog::QtOnlineDialog(std::function<net::MatchSetup()> setup,
                               std::function<Controls()> controls, QWidget* parent)
    : QtHideAndShowDialog(parent), m_setup(std::move(setup)), m_controls(std::move(controls))
{
    m_ui.setupUi(this);
    // Both are read straight after setupUi, while they are still the form's own: Stop puts the
    // help text back, and GrowToText uses the height as its floor.
    m_host_help = m_ui.label_host_info->text();
    m_status_height = m_ui.label_status->minimumHeight();
    connect(m_ui.button_host, &QPushButton::clicked, this, &QtOnlineDialog::onHostClick);
    connect(m_ui.button_join, &QPushButton::clicked, this, &QtOnlineDialog::onJoinClick);
    // Back goes through close, so closeEvent ends whatever hosting or joining is under way.
    connect(m_ui.button_back, &QPushButton::clicked, this, &QtOnlineDialog::close);
    connect(&m_timer, &QTimer::timeout, this, &QtOnlineDialog::onTimer);
    // A host joined before comes with its port.
    connect(m_ui.combo_join_address, &QComboBox::activated, this, [this](int index) {
        // ShowRecentHosts stores each host's port as its entry's data; an entry without data
        // leaves the port box as it is.
        if (const QVariant port = m_ui.combo_join_address->itemData(index); port.isValid()) {
            m_ui.spin_join_port->setValue(port.toInt());
        }
    });
    for (QPushButton* button : {m_ui.button_host, m_ui.button_join, m_ui.button_back}) {
        FocusMark::Attach(button);
    }
}

QtOnlineDialog::~QtOnlineDialog()
{
    // -1 means that no lookup is running. One still under way is aborted, so that its answer is
    // not awaited for a dialog that is gone.
    if (m_lookup >= 0) {
        QHostInfo::abortHostLookup(m_lookup);
    }
}

void QtOnlineDialog::setRecentHosts(const std::vector<RecentHost>& hosts)
{
    // Restoring the list does not call the keep function, which runs from OnLookedUp alone, so
    // loading the saved hosts does not save them again.
    m_recent_hosts = hosts;
    ShowRecentHosts();
}

void QtOnlineDialog::keepRecentHostsWith(std::function<void()> keep)
{
    m_keep_recent_hosts = std::move(keep);
}

void QtOnlineDialog::ShowRecentHosts()
{
    QComboBox& combo = *m_ui.combo_join_address;
    combo.clear();
    for (const RecentHost& host : m_recent_hosts) {
        combo.addItem(QString::fromStdString(host.address), QVariant(host.port));
    }
    if (!m_recent_hosts.empty()) {
        combo.setCurrentIndex(0);
        // The port is set by hand here, because the activated signal comes only from the user's
        // own choice and not from setCurrentIndex.
        m_ui.spin_join_port->setValue(m_recent_hosts.front().port);
    }
}

quint16 QtOnlineDialog::GetListeningPort() const
{
    // The port is read from the socket itself. StartMatch moves m_play into the match window, so
    // this is 0 again once the match has begun.
    return m_play && m_play->connection->IsHost() ? m_play->link->Socket().localPort() : 0;
}

void QtOnlineDialog::closeEvent(QCloseEvent* event)
{
    // A match already started is not touched by this, since its OnlinePlay belongs to the match
    // window by then.
    Stop();
    ShowStatus({});
    QtHideAndShowDialog::closeEvent(event);
}

// Brings the dialog back to idle from any state, also when nothing runs. Both click handlers call
// it first, so a second press of Host or Join replaces the earlier attempt instead of running
// beside it.
void QtOnlineDialog::Stop()
{
    m_ui.label_host_info->setText(m_host_help);
    m_timer.stop();
    if (m_lookup >= 0) {
        QHostInfo::abortHostLookup(m_lookup);
        m_lookup = -1;
    }
    m_play.reset();
    m_join_code.clear();
}

void QtOnlineDialog::ShowStatus(const QString& text)
{
    m_ui.label_status->setText(text);
    GrowToText();
}

void QtOnlineDialog::GrowToText()
{
    // A wrapped label needs more height for a longer text, which neither its layouts nor the
    // window give it by themselves: it asks for it, and the window grows to what it asks.
    QLabel* host_info = m_ui.label_host_info;
    // The height is worked out for the label's present width, so it fits the text as it is wrapped
    // now.
    host_info->setMinimumHeight(host_info->heightForWidth(host_info->width()));
    QLabel* status = m_ui.label_status;
    // The floor keeps a short or empty status from shrinking the line: with a form height of 20, a
    // text needing 45 gets 45, and the next one needing 15 gets 20.
    status->setMinimumHeight(std::max(m_status_height, status->heightForWidth(status->width())));
    // The layouts must take in the new minimum heights now, or the size hint read on the next line
    // would still be the old one.
    layout()->activate();
    // The window only grows here: a side that is already larger than the hint keeps its size.
    resize(size().expandedTo(minimumSizeHint()));
}

void QtOnlineDialog::onHostClick()
{
    // An earlier hosting must let go of its socket before Listen, or hosting again on the same
    // port could fail against ourselves.
    Stop();
    const auto port = static_cast<quint16>(m_ui.spin_host_port->value());
    QString error;
    auto link = net::UdpLink::Listen(QHostAddress::Any, port, error);
    // Nothing has been set up yet at this point, so the dialog stays idle and another port can be
    // tried.
    if (!link) {
        ShowStatus(tr("Cannot listen on UDP port %1: %2").arg(port).arg(error));
        return;
    }
    const std::string code = net::join_code::Random();
    m_play = std::make_unique<OnlinePlay>();
    // The play takes the link before the connection is made, because the connection is built on
    // the play's own link and clock.
    m_play->link = std::move(link);
    m_play->connection = net::Connection::Host(*m_play->link, m_play->clock, code,
                                               NameOf(m_controls(), host_name), m_setup());
    // The connection gets the code as generated and the screen gets its Shown form; the joiner's
    // typing goes through Normal before it is used.
    m_join_code = QString::fromStdString(net::join_code::Shown(code));
    const QStringList addresses = Addresses();
    const QString where =
        addresses.isEmpty()
            ? tr("This computer has no network address other than its own loopback.")
            : tr("Your addresses: %1").arg(addresses.join(QStringLiteral(", ")));
    // The marker %2 stands in the text twice, and the one arg(port) fills both.
    m_ui.label_host_info->setText(
        tr("%1\nPort: %2\nJoin code: %3\n\nOver the Internet, forward UDP port %2 on your "
           "router to this computer and give your friend your public address.")
            .arg(where)
            .arg(port)
            .arg(m_join_code));
    GrowToText();
    ShowStatus(tr("Waiting for a friend to join…"));
    // Also where a terminal shows it, for whoever hosts from one (and the walks).
    qInfo("Hosting an online match on UDP port %u, join code %s", unsigned{port},
          qPrintable(m_join_code));
    m_timer.start(handshake_tick_ms);
}

void QtOnlineDialog::onJoinClick()
{
    Stop();
    // The code is checked before the lookup, so a mistyped one is reported at once, without any
    // network wait.
    const auto code = net::join_code::Normal(m_ui.edit_join_code->text().toStdString());
    if (!code) {
        ShowStatus(tr("The join code is eight letters and digits, such as 7KQ2-M9XD: ask the "
                      "host for theirs."));
        return;
    }
    // The address and port are copied now, because the lookup answers later and the boxes may have
    // been edited by then.
    m_join_text = m_ui.combo_join_address->currentText().trimmed();
    if (m_join_text.isEmpty()) {
        ShowStatus(tr("Type the host's address or name."));
        return;
    }
    m_join_port = static_cast<quint16>(m_ui.spin_join_port->value());
    m_join_code = QString::fromStdString(*code);
    ShowStatus(tr("Looking up %1…").arg(m_join_text));
    // The id is kept so that Stop or the destructor can abort the lookup; the answer arrives in
    // OnLookedUp.
    m_lookup = QHostInfo::lookupHost(m_join_text, this, &QtOnlineDialog::OnLookedUp);
}

void QtOnlineDialog::OnLookedUp(const QHostInfo& info)
{
    // This lookup has finished, so its id is forgotten before anything else and Stop will not try
    // to abort it.
    m_lookup = -1;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        ShowStatus(tr("Cannot find the host %1: %2").arg(m_join_text, info.errorString()));
        return;
    }
    QString error;
    auto link = net::UdpLink::Connect(info.addresses().front(), m_join_port, error);
    if (!link) {
        ShowStatus(tr("Cannot open a UDP socket: %1").arg(error));
        return;
    }
    // Offered first next time, and after a restart.
    RecentHosts::Joined(m_recent_hosts, {m_join_text.toStdString(), m_join_port});
    // The host is listed as soon as the socket is open, before it has answered, so one that
    // refuses or stays silent is still offered again.
    ShowRecentHosts();
    if (m_keep_recent_hosts) {
        m_keep_recent_hosts();
    }

    m_play = std::make_unique<OnlinePlay>();
    m_play->link = std::move(link);
    // Kept as typed, with the port, for the status line and for the text Explain gives when no
    // answer comes.
    m_play->address = QStringLiteral("%1:%2").arg(m_join_text).arg(m_join_port);
    m_play->connection = net::Connection::Join(
        *m_play->link, m_play->clock, m_join_code.toStdString(), NameOf(m_controls(), joiner_name));
    ShowStatus(tr("Asking %1 to play…").arg(m_play->address));
    m_timer.start(handshake_tick_ms);
}

QString QtOnlineDialog::Explain(const net::Refusal& refusal) const
{
    using Kind = net::Refusal::Kind;
    const QString versions = tr("theirs: protocol %1, model %2; ours: protocol %3, model %4")
                                 .arg(refusal.their_protocol)
                                 .arg(refusal.their_model)
                                 .arg(net::protocol_version)
                                 .arg(model_version);
    switch (refusal.kind) {
    case Kind::our_protocol:
    case Kind::their_protocol:
    case Kind::our_model:
    case Kind::their_model:
        return tr("The other game is another version of Quabble (%1): both players need the "
                  "same version.")
            .arg(versions);
    case Kind::our_arena:
    case Kind::their_arena:
        return tr("The two games built different matches from the host's arena: both players "
                  "need the same version of Quabble.");
    case Kind::busy:
        return tr("The host is already playing someone else.");
    case Kind::no_answer:
        // The address comes from m_play, so Explain must be called before the play is reset.
        return tr("No answer from %1 after 5 s: is the host waiting, the UDP port forwarded on "
                  "their router and the join code right?")
            .arg(m_play ? m_play->address : QString());
    }
    return {};
}

void QtOnlineDialog::onTimer()
{
    // A tick with no play left has nothing to drive and ends the timer.
    if (!m_play) {
        m_timer.stop();
        return;
    }
    // The handshake advances only through this call, so the phase is read after it.
    m_play->connection->Update();
    switch (m_play->connection->GetPhase()) {
    case net::Connection::Phase::connecting:
        return;
    case net::Connection::Phase::refused:
        // The refusal belongs to the connection, so its text is made before m_play is reset.
        ShowStatus(Explain(*m_play->connection->GetRefusal()));
        m_timer.stop();
        m_play.reset();
        return;
    case net::Connection::Phase::playing:
        // StartMatch moves m_play away: nothing after it may use the connection.
        StartMatch();
        return;
    }
}

QtOnlineMatchDialog* QtOnlineDialog::GetMatchWindow() const
{
    return m_match_window;
}

void QtOnlineDialog::StartMatch()
{
    // The timer stops first, since m_play is about to leave this dialog and the match window
    // drives the connection from then on.
    m_timer.stop();
    ShowStatus({});
    m_join_code.clear();
    auto* window = new QtOnlineMatchDialog(std::move(m_play), KeyBindings(m_controls()), this);
    // Closing deletes the window, and the QPointer below then becomes null by itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_match_window = window;
    // Emitted between making and showing the window, so that a directly connected receiver can
    // hand over the devices before the window appears.
    emit matchStarting(window);
    ShowChildInPlace(window);
}

} // namespace tamo::qbbl
