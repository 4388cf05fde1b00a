#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The recently-read strip: the stored verse ids, newest first, each as the verse it
// opens and the name of its sura. Entries that are not verse ids are left out.
class RecentReadModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The stored list, oldest first (UserDataProvider.lastReadSuraAyaList).
    Q_PROPERTY(QStringList verseIds READ verseIds WRITE setVerseIds NOTIFY verseIdsChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { SuraIndexRole = Qt::UserRole + 1, AyahIndexRole, LabelRole };
    Q_ENUM(Role)

    explicit RecentReadModel(QObject *parent = nullptr);

    [[nodiscard]] QStringList verseIds() const { return m_verseIds; }
    void setVerseIds(const QStringList &ids);
    [[nodiscard]] QString language() const { return m_language; }
    void setLanguage(const QString &language);
    [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void verseIdsChanged();
    void languageChanged();
    void countChanged();

private:
    struct Entry {
        int sura;
        int ayah;
    };

    QStringList m_verseIds;
    QString m_language;
    QList<Entry> m_entries;
};
