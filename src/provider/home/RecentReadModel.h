#pragma once

#include "platform/l10n/Localization.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The recently-read strip: the stored verse ids, newest first, each as the verse it
// opens and the name of its sura. Entries that are not verse ids (not numbers, or
// outside 1..6236) are left out.
class RecentReadModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The stored list, oldest first (UserDataProvider.lastReadSuraAyaList).
    Q_PROPERTY(QStringList verseIds READ verseIds WRITE setVerseIds NOTIFY verseIdsChanged)
    // The interface language the names and digits come from; rows follow its changes.
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY localizationChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { SuraIndexRole = Qt::UserRole + 1, AyahIndexRole, LabelRole };
    Q_ENUM(Role)

    explicit RecentReadModel(QObject *parent = nullptr);

    [[nodiscard]] QStringList verseIds() const { return m_verseIds; }
    void setVerseIds(const QStringList &ids);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void verseIdsChanged();
    void localizationChanged();
    void countChanged();

private:
    void repaintLabels();

    struct Entry {
        int sura;
        int ayah;
    };

    QStringList m_verseIds;
    QPointer<Localization> m_localization;
    QList<Entry> m_entries;
};
