// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtreplaysdialog.h"

#include "matchresult.h"
#include "qtreplaydialog.h"
#include "recentreplays.h"
#include "replayfile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace tamo::qbbl {

namespace {

// Lists the recent replays in a table and opens the chosen one in a QtReplayDialog. Refresh reads
// each file once and fills m_files and m_errors in step with the rows, so a row number is an index
// into both; onPlayClick relies on this to find the file or the reason it does not play. The
// values below count from 0 and serve both as table columns and as indices into a row's cells, so
// the two must keep the same order.
enum Column
{
    date_column,
    players_column,
    score_column,
    length_column
};

} // namespace

QtReplaysDialog::QtReplaysDialog(const QString& folder, QWidget* parent)
    : QtHideAndShowDialog(parent), m_folder(folder)
{
    m_ui.setupUi(this);
    m_ui.table_replays->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_ui.button_play, &QPushButton::clicked, this, &QtReplaysDialog::onPlayClick);
    connect(m_ui.button_close, &QPushButton::clicked, this, &QtReplaysDialog::close);
    connect(m_ui.table_replays, &QTableWidget::itemActivated, this, &QtReplaysDialog::onPlayClick);
    // A message belongs to the row it was shown for, so moving to another cell clears it.
    connect(m_ui.table_replays, &QTableWidget::currentCellChanged, this,
            [this] { m_ui.label_message->clear(); });
    Refresh();
}

void QtReplaysDialog::Refresh()
{
    const RecentReplays store = m_folder.isEmpty() ? RecentReplays() : RecentReplays(m_folder);
    m_files = store.Files();
    m_errors.clear();
    QTableWidget& table = *m_ui.table_replays;
    table.setRowCount(static_cast<int>(m_files.size()));
    for (int row = 0; row != m_files.size(); ++row) {
        const LoadedReplay loaded = ReplayFile::Load(m_files[row]);
        // Appended for a file that loads as well, so that the errors stay in step with the rows.
        m_errors.append(loaded.error);
        QString date;
        QString players;
        QString score;
        QString length;
        if (loaded.replay) {
            const Replay& replay = *loaded.replay;
            date = QDateTime::fromSecsSinceEpoch(replay.setup.started)
                       .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            players = tr("%1 against %2")
                          .arg(QString::fromStdString(replay.setup.names[0]),
                               QString::fromStdString(replay.setup.names[1]));
            score = QStringLiteral("%1:%2")
                        .arg(replay.summary.score.first)
                        .arg(replay.summary.score.second);
            length = MatchResult::Clock(replay.summary.frames);
        } else {
            // A file that does not load still gets a row: its name, the reason, and no score or
            // length.
            date = QFileInfo(m_files[row]).fileName();
            players = loaded.error;
        }
        const QString cells[] = {date, players, score, length};
        for (int column = date_column; column <= length_column; ++column) {
            // The table owns its items and deletes the one it replaces.
            table.setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    m_ui.button_play->setEnabled(!m_files.isEmpty());
    m_ui.label_message->setText(m_files.isEmpty() ? tr("No replays yet: play a match first.")
                                                  : QString());
    // With no files the current cell is left alone, so the message just set is not cleared.
    if (!m_files.isEmpty()) {
        table.setCurrentCell(0, date_column);
    }
    table.setFocus();
}

void QtReplaysDialog::onPlayClick()
{
    const int row = m_ui.table_replays->currentRow();
    // The current row is -1 when no cell is current.
    if (row < 0 || row >= m_files.size()) {
        return;
    }
    if (!m_errors[row].isEmpty()) {
        m_ui.label_message->setText(m_errors[row]);
        return;
    }
    auto* window = new QtReplayDialog(m_files[row], this);
    // Each play makes a new window, which would otherwise stay until this dialog goes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    ShowChildInPlace(window);
}

} // namespace tamo::qbbl
