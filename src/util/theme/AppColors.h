#pragma once

#include "model/AppTheme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

// The colours of one theme: answers every named colour role and the values of the
// application theme built from them, read from the one table of all themes. Views never use literal colours for themed
// elements; they bind to the roles of ThemeProvider.colors, which is replaced as a whole when the theme changes, so
// every role here is constant for the life of a set.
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
    Q_PROPERTY(QColor accentText READ accentText CONSTANT)
    Q_PROPERTY(QColor secondaryText READ secondaryText CONSTANT)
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
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)

    // Tints laid over the surfaces.
    Q_PROPERTY(QColor hoverTint READ hoverTint CONSTANT)
    Q_PROPERTY(QColor headerBand READ headerBand CONSTANT)

public:
    // ARGB values of one role in every theme, indexed by AppTheme.
    using Values = std::array<QRgb, kAppThemeCount>;
    // Every role of every theme: one row per role, one column per theme (see AppColors.cpp).
    struct Palette {
        Values generalText;
        Values background;
        Values appPrimary;
        Values appPrimaryDark;
        Values tabBarBG;
        Values set1;
        Values set2;
        Values set3;
        Values accentText;
        Values secondaryText;
        Values ayahEven;
        Values ayahOdd;
        Values cellOnHighlight;
        Values searchHighlight;
        Values bgDrawerAppInfo;
        Values bgDrawerList;
        Values textFieldBorder;
        Values folderIntroIcon;
        Values danger;
        Values bgDanger;
        Values deleteColor;
        Values warningBackground;
        Values warningText;
        Values featuredAnnouncementBG;
        Values cancelButton;
        Values disabled;
        Values pageBackground;
        Values progressColor;
    };
    static const Palette kPalette;

    static constexpr double kHoverTintOpacity = 0.35;
    static constexpr double kHeaderBandOpacity = 0.3;

    explicit AppColors(AppTheme theme, QObject *parent = nullptr);

    [[nodiscard]] AppTheme theme() const { return m_theme; }
    [[nodiscard]] QString name() const { return appThemeName(m_theme); }
    [[nodiscard]] int index() const { return static_cast<int>(m_theme); }
    [[nodiscard]] bool isDark() const { return m_theme == AppTheme::dark || m_theme == AppTheme::darkBlue; }

    [[nodiscard]] QColor generalText() const { return role(kPalette.generalText); }
    [[nodiscard]] QColor background() const { return role(kPalette.background); }
    [[nodiscard]] QColor appPrimary() const { return role(kPalette.appPrimary); }
    [[nodiscard]] QColor appPrimaryDark() const { return role(kPalette.appPrimaryDark); }
    [[nodiscard]] QColor tabBarBG() const { return role(kPalette.tabBarBG); }
    [[nodiscard]] QColor set1() const { return role(kPalette.set1); }
    [[nodiscard]] QColor set2() const { return role(kPalette.set2); }
    [[nodiscard]] QColor set3() const { return role(kPalette.set3); }
    // Text in the accent's hue (the sura names of the home grid): set2 where that reads on
    // the surfaces and their pressed and hovered tints, lighter or darker where it does not,
    // since set2 itself is also a fill under white text.
    [[nodiscard]] QColor accentText() const { return role(kPalette.accentText); }
    // Quieter text beside the main text (translation titles, a sura's meaning on its tile).
    [[nodiscard]] QColor secondaryText() const { return role(kPalette.secondaryText); }
    [[nodiscard]] QColor ayahEven() const { return role(kPalette.ayahEven); }
    [[nodiscard]] QColor ayahOdd() const { return role(kPalette.ayahOdd); }
    [[nodiscard]] QColor cellOnHighlight() const { return role(kPalette.cellOnHighlight); }
    [[nodiscard]] QColor searchHighlight() const { return role(kPalette.searchHighlight); }
    [[nodiscard]] QColor bgDrawerAppInfo() const { return role(kPalette.bgDrawerAppInfo); }
    [[nodiscard]] QColor bgDrawerList() const { return role(kPalette.bgDrawerList); }
    [[nodiscard]] QColor textFieldBorder() const { return role(kPalette.textFieldBorder); }
    [[nodiscard]] QColor folderIntroIcon() const { return role(kPalette.folderIntroIcon); }
    [[nodiscard]] QColor danger() const { return role(kPalette.danger); }
    [[nodiscard]] QColor bgDanger() const { return role(kPalette.bgDanger); }
    [[nodiscard]] QColor deleteColor() const { return role(kPalette.deleteColor); }
    [[nodiscard]] QColor warningBackground() const { return role(kPalette.warningBackground); }
    [[nodiscard]] QColor warningText() const { return role(kPalette.warningText); }
    [[nodiscard]] QColor featuredAnnouncementBG() const { return role(kPalette.featuredAnnouncementBG); }
    [[nodiscard]] QColor cancelButton() const { return role(kPalette.cancelButton); }
    [[nodiscard]] QColor disabled() const { return role(kPalette.disabled); }

    // Light themes draw pages on white (brown on cream) and progress in their primary
    // colour; dark themes draw pages in their primary colour and progress in white.
    [[nodiscard]] QColor pageBackground() const { return role(kPalette.pageBackground); }
    [[nodiscard]] QColor progressColor() const { return role(kPalette.progressColor); }

    // Shared by every set.
    [[nodiscard]] static QColor textCursor();
    [[nodiscard]] static QColor textSelection();
    [[nodiscard]] static QColor textButtonBackground();
    [[nodiscard]] static QColor textButtonPressed();
    [[nodiscard]] static QColor canvas();
    [[nodiscard]] static QColor card();
    [[nodiscard]] static QColor highlight();
    [[nodiscard]] static QColor dialog();
    [[nodiscard]] static QColor navigationSelected();
    [[nodiscard]] static QColor navigationUnselected();
    // The dim behind every modal popup, dialog and sheet: translucent black, so the dark
    // themes darken what lies behind rather than wash it grey.
    [[nodiscard]] static QColor scrim();

    // cellOnHighlight, translucent: over a hovered tile, and as the app bar's band on
    // wide windows.
    [[nodiscard]] QColor hoverTint() const;
    [[nodiscard]] QColor headerBand() const;

    // WCAG 2 relative luminance of a colour (its alpha is ignored).
    [[nodiscard]] static double relativeLuminance(const QColor &colour);
    // The colour seen where top is drawn over an opaque bottom.
    [[nodiscard]] static QColor over(const QColor &top, const QColor &bottom);
    // WCAG 2 contrast ratio, 1 to 21, of a foreground drawn over an opaque background; a
    // translucent foreground is first laid over the background, as the scene draws it.
    [[nodiscard]] static double contrastRatio(const QColor &foreground, const QColor &background);

private:
    [[nodiscard]] QColor role(const Values &values) const
    {
        return QColor::fromRgba(values[static_cast<size_t>(m_theme)]);
    }

    AppTheme m_theme;
};
