// The chooser's texts from the language file: which text lands on which of its seven captions.
#include "ChooserFixture.h"

#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// Label1(0), Label1(1), then Command3(0) to Command3(4).
QStringList captions(const Form2 &form)
{
    QStringList texts{form.Label1(0).Caption(), form.Label1(1).Caption()};
    for (int k = 0; k < 5; ++k)
        texts.append(form.Command3(k).Caption());
    return texts;
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void linesTwoToEightLabelTheSettings()
    {
        ProgramFolder folder;
        folder.writeLanguageFile("You won\nColumns\nRows\nEasy\nFair\nMid\nHard\nTop\nnine\n");
        Chooser chooser(folder);
        QCOMPARE(captions(*chooser.form),
                 (QStringList{u"Columns"_s, u"Rows"_s, u"Easy"_s, u"Fair"_s, u"Mid"_s, u"Hard"_s,
                              u"Top"_s}));
    }

    // Read once, at the load: a file changed afterwards leaves the captions as they were.
    void theFileIsReadOnlyAtTheLoad()
    {
        ProgramFolder folder;
        folder.writeLanguageFile("You won\nColumns\nRows\n");
        Chooser chooser(folder);
        folder.writeLanguageFile("Ganaste\nColumnas\nFilas\n");
        ClickCentre(chooser.form->Command2(0));
        ClickCentre(chooser.form->Command3(2));
        QCOMPARE(captions(*chooser.form), (QStringList{u"Columns"_s} + QStringList(6, u"Rows"_s)));
    }

    void aFileThatCannotBeOpenedLeavesTheCaptionsEmptyAndTheSettingsWorking()
    {
        ProgramFolder folder;
        folder.makeFolder(u"configuracion/idioma.txt"_s);
        Chooser chooser(folder);
        QCOMPARE(captions(*chooser.form), QStringList(7, QString()));
        ClickCentre(chooser.form->Command3(4));
        QCOMPARE(int(chooser.settings.ShuffleMoves), 20);
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
