// kestrow_sound: the stone sound as a module loaded at the first stone, so that the program starts
// without loading the sound system and its codecs.
#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" Q_DECL_EXPORT QObject* kestrowMakeStoneSound(QObject* parent, const QString& file) {
    auto* sound = new QSoundEffect(parent);
    sound->setSource(QUrl::fromLocalFile(file));
    return sound;
}
