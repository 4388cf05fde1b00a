#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Every key the app answers, for the shortcut sheet, in display order and grouped by
// where it works. Sequences are in portable form ("Ctrl+G"); the sheet shows them as
// the platform writes them (⌘G on macOS). The views declare their Shortcut items with
// the same sequences, and a view test checks that none is missing here.
class KeyboardShortcuts : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Entry {
        const char *groupKey;
        QStringList sequences;
        const char *labelKey;
    };

    // StartsGroupRole: the first entry of its group, under which the group is named.
    enum Role { GroupKeyRole = Qt::UserRole + 1, KeysRole, LabelKeyRole, StartsGroupRole };
    Q_ENUM(Role)

    explicit KeyboardShortcuts(QObject *parent = nullptr);

    [[nodiscard]] static const QList<Entry> &entries();
    // Whether the sheet lists the portable sequence (compared as key sequences, so
    // "ctrl+g" and "Ctrl+G" are one).
    Q_INVOKABLE [[nodiscard]] static bool lists(const QString &sequence);
    // The sequences as the platform writes them, joined by " / ".
    [[nodiscard]] static QString displayText(const QStringList &sequences);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};
