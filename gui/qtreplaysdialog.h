// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qthideandshowdialog.h"
#include "ui_qtreplaysdialog.h"

#include <QString>
#include <QStringList>

namespace tamo::qbbl {

// The replays kept (RecentReplays), newest first: when each match began, who played, the score
// and how long it lasted. Enter or "Play" plays the chosen one in a replay window in this one's
// place; a file that cannot be read is listed with the reason, which shows below the list when
// it is chosen, and nothing else happens.
class QtReplaysDialog : public QtHideAndShowDialog
{
    Q_OBJECT

public:
    // The files of FOLDER's replays (RecentReplays), or of the platform's data place when empty.
    explicit QtReplaysDialog(const QString& folder = {}, QWidget* parent = nullptr);

    // Reads the list afresh: a match may have been kept since.
    void Refresh();
    [[nodiscard]] const QStringList& Files() const { return m_files; }

private slots:
    void onPlayClick();

private:
    Ui::QtQuabbleReplaysDialog m_ui;
    QString m_folder;
    QStringList m_files;
    QStringList m_errors; // entry i for file i; empty where it reads
};

} // namespace tamo::qbbl
