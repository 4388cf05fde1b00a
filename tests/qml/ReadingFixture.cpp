/*
 * Gives the QML view tests a way to set recitation values, send a launch request, read the
 * clipboard and list a screen's shortcuts. The setters cast the object they are given and do
 * nothing when it has another type or is null, so a wrong argument shows only as a missing effect.
 * The shortcut list comes from a recursive walk that shares one set of visited objects and one
 * output list.
 */
#include "ReadingFixture.h"

#include "audio/AudioProvider.h"
#include "platform/system/Clipboard.h"
#include "platform/system/LaunchOptions.h"
#include "platform/system/LaunchRequest.h"

#include <QJsonObject>
#include <QKeySequence>
#include <QQuickItem>
#include <QSet>

namespace {
// A Shortcut's sequence is a string or a standard key.
void addSequence(const QVariant &value, QStringList &out)
{
    if (value.typeId() == QMetaType::QString) {
        // Parsing and writing it back gives one spelling per key, so the duplicates can be removed
        // as plain strings.
        out << QKeySequence(value.toString()).toString(QKeySequence::PortableText);
        return;
    }
    bool ok = false;
    const int standard = value.toInt(&ok);
    if (!ok)
        return;
    // The primary binding, the one the shortcut sheet shows (Back is also a media key).
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(standard));
    if (!bindings.isEmpty())
        out << bindings.constFirst().toString(QKeySequence::PortableText);
}

void collectShortcuts(QObject *object, QSet<QObject *> &seen, QStringList &out)
{
    // An item can be reached both as a QObject child and as a visual child; the set keeps it from
    // being walked twice.
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    // Compared by class name because the shortcut type belongs to Qt Quick's private classes.
    if (qstrcmp(object->metaObject()->className(), "QQuickShortcut") == 0) {
        addSequence(object->property("sequence"), out);
        for (const QVariant &value : object->property("sequences").toList())
            addSequence(value, out);
    }
    for (QObject *child : object->children())
        collectShortcuts(child, seen, out);
    // The visual parent can differ from the QObject parent, so neither tree alone reaches all
    // items.
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems())
            collectShortcuts(child, seen, out);
    }
}
} // namespace

void ReadingFixture::setRecitedVerse(QObject *audio, int sura, int ayah)
{
    if (auto *provider = qobject_cast<AudioProvider *>(audio))
        provider->setCurrentVerse(sura, ayah);
}

void ReadingFixture::setRecitedWord(QObject *audio, int sura, int ayah, int word)
{
    if (auto *provider = qobject_cast<AudioProvider *>(audio))
        provider->setCurrentWord(sura, ayah, word);
}

void ReadingFixture::requestLaunch(QObject *launchOptions, const QVariantMap &request)
{
    if (auto *options = qobject_cast<LaunchOptions *>(launchOptions))
        options->open(LaunchRequest::fromJson(QJsonObject::fromVariantMap(request)));
}

QString ReadingFixture::clipboardText() const
{
    return Clipboard::text();
}

QStringList ReadingFixture::shortcutSequences(QObject *root) const
{
    QSet<QObject *> seen;
    QStringList sequences;
    collectShortcuts(root, seen, sequences);
    // A shortcut with no sequence set adds an empty string, which is not a key.
    sequences.removeAll(QString());
    sequences.removeDuplicates();
    return sequences;
}
