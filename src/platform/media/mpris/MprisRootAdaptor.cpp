/*
 * Serves the player's name and desktop entry from the parent MprisControls, and passes requests to
 * show or close the app on as that object's signals.
 */
#include "platform/media/mpris/MprisRootAdaptor.h"

#include "platform/media/mpris/MprisControls.h"

MprisRootAdaptor::MprisRootAdaptor(MprisControls *controls)
    : QDBusAbstractAdaptor(controls)
    , m_controls(controls)
{ }

QString MprisRootAdaptor::identity() const
{
    return m_controls->identity();
}

QString MprisRootAdaptor::desktopEntry() const
{
    return m_controls->desktopEntry();
}

void MprisRootAdaptor::Raise()
{
    Q_EMIT m_controls->raiseRequested();
}

void MprisRootAdaptor::Quit()
{
    Q_EMIT m_controls->quitRequested();
}
