// Tests of the player's own pictures in the chooser: listed after the program's, added by a drop,
// and named in an empty browser.
#include "ChooserFixture.h"

#include "media/LanguageFile.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

QImage solid(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Makes the folder first, since QImage::save creates none. A QVERIFY that fails here marks the
// running test as failed but returns only from this helper, so the caller goes on to its next
// line.
void savePlayerPicture(const ProgramFolder &folder, const QString &name, QColor colour)
{
    QDir().mkpath(folder.player().picturesFolder());
    QVERIFY(solid(colour).save(folder.player().picturesFolder() + u'/' + name, "PNG"));
}

// Gives the page's file names in place order, joined by spaces, or an empty string when no place
// holds a picture. The page offset ties places to the list: place 1 on a page that starts at 9 is
// index 10.
QString shownPictures(const ChooserScreen &form)
{
    QStringList names;
    for (int s = 0; s < 9; ++s) {
        if (!form.thumbnails()(s).Picture().pixels().isNull())
            names.append(QFileInfo(form.pictureFiles().FilePath(form.pageOffset() + s)).fileName());
    }
    return names.join(u' ');
}

// A drop as the window system hands it to Qt: the drag enters and moves over the window, then
// the button is let go, all at one place of the chooser's client area.
Qt::DropAction dropOnto(ChooserScreen &form, const QStringList &paths, QPoint at = {300, 200})
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    QWindow *window = form.windowHandle();
    const QPoint point = form.client()->mapTo(&form, at);
    // Move is offered beside copy so that a CopyAction answer is the chooser's own choice, not the
    // only one open to it.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // The drag goes first because a widget window hands a drop to the widget that its enter and
    // move events have settled on.
    QWindowSystemInterface::handleDrag(window, &data, point, offered, Qt::LeftButton, {});
    const QPlatformDropQtResponse response
        = QWindowSystemInterface::handleDrop(window, &data, point, offered, Qt::LeftButton, {});
    return response.isAccepted() ? response.acceptedAction() : Qt::IgnoreAction;
}

} // namespace

// Each test has a ProgramFolder of its own, and the program's and player's files it needs there
// are written before the Chooser is made, because the form is checked as it stands after loading.
// Only a drop brings in pictures later.
class PlayerPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void playersPicturesComeAfterTheProgramsOwn()
    {
        ProgramFolder folder;
        // One more than the nine places of a page, so the second page holds the last of the
        // program's pictures and both of the player's.
        for (int k = 0; k < 10; ++k)
            folder.savePicture(u"p%1.png"_s.arg(k), solid(Qt::red), "PNG");
        // Saved out of name order, and with one name that sorts before p0.png: the expected page
        // shows that the player's names are sorted among themselves and that the program's
        // pictures come first whatever the names.
        savePlayerPicture(folder, u"a mine.png"_s, Qt::blue);
        savePlayerPicture(folder, u"0 mine.png"_s, Qt::blue);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QCOMPARE(form.pictureFiles().ListCount(), 12);
        QTest::mouseClick(form.nextPageButton(), Qt::LeftButton);
        QCOMPARE(shownPictures(form), u"p9.png 0 mine.png a mine.png"_s);
        QVERIFY(!form.emptyBrowserLabel()->Visible());

        // The game never writes to the player's folder by itself.
        QCOMPARE(QDir(folder.player().picturesFolder()).entryList(QDir::Files).size(), 2);
    }

    void emptyBrowserNamesThePlayersFolder_data()
    {
        QTest::addColumn<QByteArray>("languageFile");
        QTest::addColumn<QString>("line");
        const QByteArray eight = "Bien\nC\nF\n1\n2\n3\n4\n5\n";
        QTest::newRow("eight lines: the default")
            << eight << u"No pictures. Put your pictures in %1"_s;
        QTest::newRow("line 12") << eight + "9\n10\n11\nNada. Pon fotos en %1\n"
                                 << u"Nada. Pon fotos en %1"_s;
        QTest::newRow("line 12 without the folder") << eight + "9\n10\n11\nSin fotos (100%)\n"
                                                    << u"Sin fotos (100%)"_s;
    }

    void emptyBrowserNamesThePlayersFolder()
    {
        QFETCH(QByteArray, languageFile);
        QFETCH(QString, line);
        ProgramFolder folder;
        folder.writeLanguageFile(languageFile);
        // A file that is no picture leaves the browser as empty as none.
        folder.write(u"imagenes/notes.txt"_s, "text");
        Chooser chooser(folder);
        const ChooserScreen &form = *chooser.form;
        QVERIFY(form.emptyBrowserLabel()->Visible());
        // The %1 mark gives way to a line break and the folder, so the path stands on a line of
        // its own. With no mark, replace changes nothing and the sentence is expected as it is.
        QCOMPARE(form.emptyBrowserLabel()->Caption(),
                 QString(line).replace(u"%1"_s, u'\n' + folder.player().picturesFolder()));
    }

    void droppedPicturesAreCopiedAndTheirPageShown()
    {
        ProgramFolder folder;
        // Two digits with a leading zero, p00 to p11, make name order and number order the same.
        for (int k = 0; k < 12; ++k)
            folder.savePicture(u"p%1.png"_s.arg(k, 2, 10, QChar(u'0')), solid(Qt::red), "PNG");
        QTemporaryDir elsewhere;
        const QString photo = elsewhere.filePath(u"zebra.png"_s);
        const QString second = elsewhere.filePath(u"abeja.png"_s);
        QVERIFY(solid(Qt::green).save(photo, "PNG"));
        QVERIFY(solid(Qt::yellow).save(second, "PNG"));
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;

        QCOMPARE(dropOnto(form, {photo, second}), Qt::CopyAction);
        QVERIFY(QFile::exists(photo) && QFile::exists(second));
        const QString copy = folder.player().picturesFolder() + u"/zebra.png"_s;
        QVERIFY(QFile::exists(copy));
        // The first dropped picture's page, though it sorts after the second.
        QCOMPARE(form.pageOffset(), 9);
        // The list now has fourteen files: the program's at 0 to 11, abeja.png at 12 and zebra.png
        // at 13. Index 13 falls on the page that starts at 9, whose five files fill places 0 to 4.
        QCOMPARE(shownPictures(form), u"p09.png p10.png p11.png abeja.png zebra.png"_s);
        QVERIFY(form.previousPageButton()->Enabled());
        QVERIFY(!form.filesLeftOutLabel()->Visible());

        // Its thumbnail starts a game on the copy.
        QSignalSpy chosen(&form, &ChooserScreen::pictureChosen);
        // Place 4 on the page from 9 is index 13, the zebra.png copy. The signal must carry the
        // path in the player's folder, not the one the file was dropped from.
        QTest::mouseClick(&form.thumbnails()(4), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), copy);
    }

    // A mixed drop is taken in part: the picture is copied and shown, and the other file is named
    // in the label without its path.
    void dropOfOtherFilesIsRefused()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QTemporaryDir elsewhere;
        QFile(elsewhere.filePath(u"carta.pdf"_s)).open(QIODevice::WriteOnly);
        QVERIFY(solid(Qt::green).save(elsewhere.filePath(u"gato.png"_s), "PNG"));

        dropOnto(form, {elsewhere.filePath(u"carta.pdf"_s), elsewhere.filePath(u"gato.png"_s)});
        QVERIFY(form.filesLeftOutLabel()->Visible());
        QCOMPARE(form.filesLeftOutLabel()->Caption(), u"Not a picture: carta.pdf"_s);
        QCOMPARE(QDir(folder.player().picturesFolder()).entryList(QDir::Files),
                 QStringList{u"gato.png"_s});
        QCOMPARE(shownPictures(form), u"gato.png"_s);
        QVERIFY(!form.emptyBrowserLabel()->Visible());
    }

    // A folder that cannot be made, as when the player's folder is read-only or the disk is
    // full: the player is told in the refusal's place, beside the refusal when there is one.
    void dropThatCannotBeCopiedIsNamed_data()
    {
        QTest::addColumn<QByteArray>("languageFile");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QString>("line");
        const QByteArray eight = "Bien\nC\nF\n1\n2\n3\n4\n5\n";
        const QStringList pictures{u"gato.png"_s, u"perro.png"_s};
        QTest::newRow("pictures") << eight << pictures << u"Could not copy: gato.png, perro.png"_s;
        QTest::newRow("a picture and another file")
            << eight << QStringList{u"carta.pdf"_s, u"gato.png"_s}
            << u"Not a picture: carta.pdf — Could not copy: gato.png"_s;
        QByteArray own = eight;
        for (int line = 9; line <= int(LanguageLine::CopyFailed); ++line)
            own += "x\n";
        QTest::newRow("the file's own line") << own + "Sin copiar: %1\n"
                                             << pictures << u"Sin copiar: gato.png, perro.png"_s;
    }

    void dropThatCannotBeCopiedIsNamed()
    {
        QFETCH(QByteArray, languageFile);
        QFETCH(QStringList, dropped);
        QFETCH(QString, line);
        ProgramFolder folder;
        folder.writeLanguageFile(languageFile);
        // A file where the player's folders go: nothing, not even root, makes a folder in it.
        folder.write(u"player"_s, "a file");
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QTemporaryDir elsewhere;
        QStringList paths;
        for (const QString &name : dropped) {
            const QString path = elsewhere.filePath(name);
            if (name.endsWith(u".png"_s)) {
                QVERIFY(solid(Qt::green).save(path, "PNG"));
                // The warning must be announced before the drop sets it off, once for each
                // picture. QtTest fails a test whose announced message never comes, so this also
                // checks that each failed copy is reported with its own path.
                QTest::ignoreMessage(QtWarningMsg,
                                     qPrintable(u"quilterama: could not copy %1 into %2"_s.arg(
                                         path, folder.player().picturesFolder())));
            } else {
                QFile(path).open(QIODevice::WriteOnly);
            }
            paths.append(path);
        }

        dropOnto(form, paths);
        QVERIFY(form.filesLeftOutLabel()->Visible());
        QCOMPARE(form.filesLeftOutLabel()->Caption(), line);
        QCOMPARE(shownPictures(form), QString());
    }

    void dragOfNoFilesIsNotTaken()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        QMimeData text;
        text.setText(u"hola"_s);
        const QPlatformDropQtResponse response = QWindowSystemInterface::handleDrop(
            chooser.form->windowHandle(), &text, QPoint(300, 200), Qt::CopyAction, Qt::LeftButton,
            {});
        QVERIFY(!response.isAccepted());
        QVERIFY(!QFileInfo::exists(folder.player().picturesFolder()));
    }
};

QTEST_MAIN(PlayerPicturesTest)
#include "PlayerPicturesTest.moc"
