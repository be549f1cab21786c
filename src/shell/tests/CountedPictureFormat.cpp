// The counted picture format.
#include "CountedPictureFormat.h"

#include <QBuffer>
#include <QFile>
#include <QImageIOHandler>
#include <QSize>
#include <QVariant>
#include <QtEndian>

namespace quilterama::testing {

std::atomic<int> CountedPictureFormat::s_decodes = 0;

namespace {

const QByteArray kMark = QByteArrayLiteral("QCNT");
// The PNG's own width and height, in its header chunk.
constexpr int kPngSizeOffset = 16;

} // namespace

class CountedPictureHandler : public QImageIOHandler
{
public:
    // Peeking leaves the device where it was, so read() still finds the mark at the start. A null
    // device gives false.
    static bool canRead(QIODevice *device) { return device && device->peek(4) == kMark; }

    bool canRead() const override
    {
        if (!canRead(device()))
            return false;
        setFormat("qcnt");
        return true;
    }

    bool read(QImage *image) override
    {
        // Counted before the content is looked at, so a decode that fails counts as well.
        ++CountedPictureFormat::s_decodes;
        const QByteArray content = device()->readAll();
        return content.startsWith(kMark) && image->loadFromData(content.mid(kMark.size()), "PNG");
    }

    // Answering the size from the header lets QImageReader report it without calling read(), which
    // keeps size queries out of the count.
    bool supportsOption(ImageOption option) const override { return option == Size; }

    QVariant option(ImageOption option) const override
    {
        if (option != Size)
            return {};
        // 4 bytes of mark, 16 up to the PNG's width and 8 for width and height make 28; a shorter
        // file gives no size.
        const QByteArray head = device()->peek(kMark.size() + kPngSizeOffset + 8);
        if (head.size() < kMark.size() + kPngSizeOffset + 8)
            return {};
        const char *size = head.constData() + kMark.size() + kPngSizeOffset;
        return QSize(qFromBigEndian<qint32>(size), qFromBigEndian<qint32>(size + 4));
    }
};

QImageIOPlugin::Capabilities CountedPictureFormat::capabilities(QIODevice *device,
                                                                const QByteArray &format) const
{
    // A named format is accepted without looking at the device; only when no format is given does
    // the mark decide.
    if (format == "qcnt" || (format.isEmpty() && CountedPictureHandler::canRead(device)))
        return CanRead;
    return {};
}

QImageIOHandler *CountedPictureFormat::create(QIODevice *device, const QByteArray &format) const
{
    // Ownership passes to the caller, as Qt's plugin interface has it.
    auto *handler = new CountedPictureHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}

bool CountedPictureFormat::save(const QString &path, const QImage &picture)
{
    // The PNG is encoded in memory first, so a picture that cannot be encoded leaves the file at
    // path untouched.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!picture.save(&png, "PNG"))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kMark + png.data()) > 0;
}

} // namespace quilterama::testing
