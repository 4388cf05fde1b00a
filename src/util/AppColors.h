/*
 * Turns a table of ARGB numbers into the QColor roles that QML binds to. A derived set hands its
 * table to the protected constructor, which copies it into m_roles, and the getters convert an
 * entry whenever they are asked. pageBackground() and progressColor() are picked from those roles
 * by virtual methods, so a set can choose another role without a new table entry. The static
 * colours use no table. Each concrete set must supply theme(), from which name() and index()
 * follow.
 */
#pragma once

#include "AppTheme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One colour set: answers every named colour role and the values of the application
// theme built from them. Views never use literal colours for themed elements; they bind
// to the roles of ThemeProvider.colors, which is replaced as a whole when the theme
// changes, so every role here is constant for the life of a set.
class AppColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Colour sets come from ThemeProvider.colors")

    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(bool isDark READ isDark CONSTANT)

    Q_PROPERTY(QColor generalText READ generalText CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor appPrimary READ appPrimary CONSTANT)
    Q_PROPERTY(QColor appPrimaryDark READ appPrimaryDark CONSTANT)
    Q_PROPERTY(QColor tabBarBG READ tabBarBG CONSTANT)
    Q_PROPERTY(QColor set1 READ set1 CONSTANT)
    Q_PROPERTY(QColor set2 READ set2 CONSTANT)
    Q_PROPERTY(QColor set3 READ set3 CONSTANT)
    Q_PROPERTY(QColor ayahEven READ ayahEven CONSTANT)
    Q_PROPERTY(QColor ayahOdd READ ayahOdd CONSTANT)
    Q_PROPERTY(QColor cellOnHighlight READ cellOnHighlight CONSTANT)
    Q_PROPERTY(QColor searchHighlight READ searchHighlight CONSTANT)
    Q_PROPERTY(QColor bgDrawerAppInfo READ bgDrawerAppInfo CONSTANT)
    Q_PROPERTY(QColor bgDrawerList READ bgDrawerList CONSTANT)
    Q_PROPERTY(QColor textFieldBorder READ textFieldBorder CONSTANT)
    Q_PROPERTY(QColor folderIntroIcon READ folderIntroIcon CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor bgDanger READ bgDanger CONSTANT)
    Q_PROPERTY(QColor deleteColor READ deleteColor CONSTANT)
    Q_PROPERTY(QColor warningBackground READ warningBackground CONSTANT)
    Q_PROPERTY(QColor warningText READ warningText CONSTANT)
    Q_PROPERTY(QColor featuredAnnouncementBG READ featuredAnnouncementBG CONSTANT)
    Q_PROPERTY(QColor cancelButton READ cancelButton CONSTANT)
    Q_PROPERTY(QColor disabled READ disabled CONSTANT)

    // The application theme of this set.
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
    Q_PROPERTY(QColor progressColor READ progressColor CONSTANT)
    Q_PROPERTY(QColor unselectedControl READ generalText CONSTANT)
    Q_PROPERTY(QColor appBarBackground READ appPrimary CONSTANT)
    Q_PROPERTY(QColor textCursor READ textCursor CONSTANT)
    Q_PROPERTY(QColor textSelection READ textSelection CONSTANT)
    Q_PROPERTY(QColor textButtonBackground READ textButtonBackground CONSTANT)
    Q_PROPERTY(QColor textButtonPressed READ textButtonPressed CONSTANT)
    Q_PROPERTY(QColor canvas READ canvas CONSTANT)
    Q_PROPERTY(QColor card READ card CONSTANT)
    Q_PROPERTY(QColor highlight READ highlight CONSTANT)
    Q_PROPERTY(QColor dialog READ dialog CONSTANT)
    Q_PROPERTY(QColor navigationSelected READ navigationSelected CONSTANT)
    Q_PROPERTY(QColor navigationUnselected READ navigationUnselected CONSTANT)

public:
    // ARGB values of the roles, filled by each set.
    struct Roles {
        // Values are 0xAARRGGBB. The sets fill this struct with designated initialisers, which
        // must keep the order of these fields; a field left out becomes 0, which is fully
        // transparent black, with no error. Also read by the unselectedControl property.
        QRgb generalText;
        QRgb background;
        // Reaches further than its own property: it is also appBarBackground, the default
        // progressColor() and, in both dark sets, the page background.
        QRgb appPrimary;
        // Darker than appPrimary in the light sets but lighter in the two dark ones (0xFF0F0F0F
        // against 0xFF3A3A3A in ColorsDark), so do not count on it being the darker of the pair.
        QRgb appPrimaryDark;
        QRgb tabBarBG;
        QRgb set1;
        QRgb set2;
        // Also the default page background, and the progress colour of the dark sets. A set that
        // changes it from white must check pageBackground(), as ColorsBrown does.
        QRgb set3;
        QRgb ayahEven;
        QRgb ayahOdd;
        QRgb cellOnHighlight;
        QRgb searchHighlight;
        QRgb bgDrawerAppInfo;
        // ColorsBrown uses this as its page background too.
        QRgb bgDrawerList;
        QRgb textFieldBorder;
        QRgb folderIntroIcon;
        QRgb danger;
        QRgb bgDanger;
        QRgb deleteColor;
        // Goes with warningText: four sets put dark text on a pale ground, while ColorsDark
        // reverses them (0xFFF2D9A0 on 0xFF3A3220), so change both together.
        QRgb warningBackground;
        QRgb warningText;
        QRgb featuredAnnouncementBG;
        QRgb cancelButton;
        QRgb disabled;
    };

    // Pure virtual, so it cannot be called from the AppColors constructor, and neither can name()
    // or index(), which depend on it.
    [[nodiscard]] virtual AppTheme theme() const = 0;
    [[nodiscard]] QString name() const { return appThemeName(theme()); }
    // The enumerator's number, so reordering AppTheme changes what QML reads here.
    [[nodiscard]] int index() const { return static_cast<int>(theme()); }
    // Not worked out from the colours: a new dark set has to override this itself or it reports as
    // light.
    [[nodiscard]] virtual bool isDark() const { return false; }

    // fromRgba keeps the alpha byte of the table value, where fromRgb would drop it, so a role can
    // be made translucent in the table alone. 0xFF484848 gives an opaque grey of 72, 72, 72.
    [[nodiscard]] QColor generalText() const { return QColor::fromRgba(m_roles.generalText); }
    [[nodiscard]] QColor background() const { return QColor::fromRgba(m_roles.background); }
    [[nodiscard]] QColor appPrimary() const { return QColor::fromRgba(m_roles.appPrimary); }
    [[nodiscard]] QColor appPrimaryDark() const { return QColor::fromRgba(m_roles.appPrimaryDark); }
    [[nodiscard]] QColor tabBarBG() const { return QColor::fromRgba(m_roles.tabBarBG); }
    [[nodiscard]] QColor set1() const { return QColor::fromRgba(m_roles.set1); }
    [[nodiscard]] QColor set2() const { return QColor::fromRgba(m_roles.set2); }
    [[nodiscard]] QColor set3() const { return QColor::fromRgba(m_roles.set3); }
    [[nodiscard]] QColor ayahEven() const { return QColor::fromRgba(m_roles.ayahEven); }
    [[nodiscard]] QColor ayahOdd() const { return QColor::fromRgba(m_roles.ayahOdd); }
    [[nodiscard]] QColor cellOnHighlight() const { return QColor::fromRgba(m_roles.cellOnHighlight); }
    [[nodiscard]] QColor searchHighlight() const { return QColor::fromRgba(m_roles.searchHighlight); }
    [[nodiscard]] QColor bgDrawerAppInfo() const { return QColor::fromRgba(m_roles.bgDrawerAppInfo); }
    [[nodiscard]] QColor bgDrawerList() const { return QColor::fromRgba(m_roles.bgDrawerList); }
    [[nodiscard]] QColor textFieldBorder() const { return QColor::fromRgba(m_roles.textFieldBorder); }
    [[nodiscard]] QColor folderIntroIcon() const { return QColor::fromRgba(m_roles.folderIntroIcon); }
    [[nodiscard]] QColor danger() const { return QColor::fromRgba(m_roles.danger); }
    [[nodiscard]] QColor bgDanger() const { return QColor::fromRgba(m_roles.bgDanger); }
    [[nodiscard]] QColor deleteColor() const { return QColor::fromRgba(m_roles.deleteColor); }
    [[nodiscard]] QColor warningBackground() const { return QColor::fromRgba(m_roles.warningBackground); }
    [[nodiscard]] QColor warningText() const { return QColor::fromRgba(m_roles.warningText); }
    [[nodiscard]] QColor featuredAnnouncementBG() const { return QColor::fromRgba(m_roles.featuredAnnouncementBG); }
    [[nodiscard]] QColor cancelButton() const { return QColor::fromRgba(m_roles.cancelButton); }
    [[nodiscard]] QColor disabled() const { return QColor::fromRgba(m_roles.disabled); }

    // Light sets draw pages on white and progress in their primary colour; the sets that
    // differ override these.
    [[nodiscard]] virtual QColor pageBackground() const { return set3(); }
    // Suits a primary that stands out from the page. In the dark sets the page itself is
    // appPrimary, so a bar in this colour would vanish there and they return set3() instead.
    [[nodiscard]] virtual QColor progressColor() const { return appPrimary(); }

    // Shared by every set.
    [[nodiscard]] static QColor textCursor();
    // Static, yet still usable as the READ method of a property, since it is called through the
    // object.
    [[nodiscard]] static QColor textSelection();
    [[nodiscard]] static QColor textButtonBackground();
    [[nodiscard]] static QColor textButtonPressed();
    [[nodiscard]] static QColor canvas();
    [[nodiscard]] static QColor card();
    [[nodiscard]] static QColor highlight();
    [[nodiscard]] static QColor dialog();
    [[nodiscard]] static QColor navigationSelected();
    [[nodiscard]] static QColor navigationUnselected();

protected:
    // Copies the table, so the argument need not outlive the call. A non-null parent deletes the
    // set along with itself, by the usual QObject rule.
    AppColors(const Roles &roles, QObject *parent)
        : QObject(parent)
        , m_roles(roles)
    { }

private:
    // Written only by the constructor; this is what allows the properties to be CONSTANT, without
    // a change signal.
    Roles m_roles;
};
