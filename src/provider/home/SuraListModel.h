#pragma once

#include "platform/l10n/Localization.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The 114 suras as the lists show them, with names and digits of the interface language.
// Give it the localisation (`localization: L10n`) so the texts follow a language change.
class SuraListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The interface language the names and digits come from; rows follow its changes.
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY localizationChanged)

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

    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);

Q_SIGNALS:
    void localizationChanged();

private:
    void repaintTexts();

    QPointer<Localization> m_localization;
};
