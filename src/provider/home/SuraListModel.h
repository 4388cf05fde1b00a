#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The 114 suras as the lists show them, with names and digits of the interface language.
// Bind `language` to the interface language so the texts follow a language change.
class SuraListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    enum Role {
        SuraNumberRole = Qt::UserRole + 1,
        SuraIndexRole,
        NumberTextRole, // the number in the interface language's digits
        NameRole, // localised name ("ar_sura_" + index)
        TransliterationRole, // localised meaning ("sura_" + index)
        NameWithNumberRole, // "n. name"
        TitleRole, // the Arabic title
        MeccanRole,
        AyahCountRole,
    };
    Q_ENUM(Role)

    explicit SuraListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString language() const { return m_language; }
    void setLanguage(const QString &language);

Q_SIGNALS:
    void languageChanged();

private:
    QString m_language;
};
