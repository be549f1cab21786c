// A picture format that counts its decodes: a PNG behind a four-byte mark, read by a plugin linked
// into the test, so that a test sees how often the program decodes a picture, wherever it does.
#pragma once

#include <QImage>
#include <QImageIOPlugin>
#include <QString>

#include <atomic>

namespace quilterama::testing {

class CountedPictureFormat : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "CountedPictureFormat.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override;

    // Whole decodes of counted pictures so far, thumbnails and header reads not included unless
    // they decode; decodes may run on worker threads.
    static int decodes() { return s_decodes.load(); }
    static void resetDecodes() { s_decodes = 0; }

    // Writes picture as a counted picture file.
    static bool save(const QString &path, const QImage &picture);

private:
    friend class CountedPictureHandler;
    static std::atomic<int> s_decodes;
};

} // namespace quilterama::testing
