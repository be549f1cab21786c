// How legible the screens are, measured by the WCAG 2 contrast formula: every caption against
// what lies behind it, and the focus frame of every control that takes the focus against the
// same control without it, on every face and picture the screens show.
#include "support/Clicks.h"
#include "support/ProgramFolder.h"
#include "support/SessionLocale.h"
#include "support/SoundCueDoubles.h"

#include "chooser/ChooserScreen.h"
#include "shell/SplashScreen.h"
#include "shell/WinDialog.h"
#include "toolkit/Colours.h"
#include "toolkit/Label.h"

#include <QtTest>

#include <cmath>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// Text must stand out by this much from its background, and a focus frame by the second from
// the control without it (WCAG 2: 1.4.3 for text, 1.4.11 for what is not text).
constexpr double kTextContrast = 4.5;
constexpr double kFrameContrast = 3.0;
// A focus frame at least this thick all along every edge.
constexpr int kFrameThickness = 2;

double RelativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor &one, const QColor &other)
{
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Every caption shown on the form, with its colour against what lies behind it: a button's own
// face, or the screen's background behind a label.
void CheckCaptions(const Form &form)
{
    const QColor background = form.client()->palette().color(QPalette::Window);
    for (const Label *label : form.client()->findChildren<Label *>()) {
        if (!label->Visible() || label->Caption().isEmpty())
            continue;
        const double contrast = Contrast(DesignColour(label->ForeColor()), background);
        QVERIFY2(contrast >= kTextContrast,
                 qPrintable(u"%1: %2 : 1"_s.arg(label->Caption()).arg(contrast)));
    }
    for (const CommandButton *button : form.client()->findChildren<CommandButton *>()) {
        if (!button->Visible() || button->Caption().isEmpty())
            continue;
        const double contrast
            = Contrast(DesignColour(button->ForeColor()), DesignColour(button->BackColor()));
        QVERIFY2(contrast >= kTextContrast,
                 qPrintable(u"%1: %2 : 1"_s.arg(button->Caption()).arg(contrast)));
    }
}

// Whether, across each line from an edge of the control towards its middle, enough pixels
// changed enough with the focus: the frame goes all round, as thick as it should be.
bool FramedAllRound(const QImage &without, const QImage &with)
{
    const auto changed = [&](int x, int y) {
        return Contrast(without.pixelColor(x, y), with.pixelColor(x, y)) >= kFrameContrast;
    };
    const int w = without.width();
    const int h = without.height();
    // The corners are left out, where a frame may be rounded.
    const int corner = 8;
    for (int x = corner; x < w - corner; ++x) {
        int top = 0;
        int bottom = 0;
        for (int y = 0; y < h / 2; ++y) {
            top += changed(x, y);
            bottom += changed(x, h - 1 - y);
        }
        if (top < kFrameThickness || bottom < kFrameThickness)
            return false;
    }
    for (int y = corner; y < h - corner; ++y) {
        int left = 0;
        int right = 0;
        for (int x = 0; x < w / 2; ++x) {
            left += changed(x, y);
            right += changed(w - 1 - x, y);
        }
        if (left < kFrameThickness || right < kFrameThickness)
            return false;
    }
    return true;
}

// Every control of the form that can take the focus now, drawn without it and with it; checked
// counts them.
void CheckFocusFrames(Form &form, int &checked)
{
    checked = 0;
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (Control *control : form.client()->findChildren<Control *>()) {
        if (!control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus)
            continue;
        control->clearFocus();
        QTRY_VERIFY(!control->hasFocus());
        const QImage without = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const QImage with = control->grab().toImage();
        QVERIFY2(FramedAllRound(without, with),
                 qPrintable(
                     u"%1 at %2, %3"_s.arg(QString::fromLatin1(control->metaObject()->className()))
                         .arg(control->x())
                         .arg(control->y())));
        ++checked;
    }
}

} // namespace

class LegibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // The formula against the values the WCAG gives, and the pure blue.
    void contrastIsTheWcagRatio_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same colour") << QColor(128, 64, 32) << QColor(128, 64, 32) << 1.0;
        QTest::newRow("black on pure blue") << QColor(Qt::black) << QColor(Qt::blue) << 2.44;
        QTest::newRow("white on pure blue") << QColor(Qt::white) << QColor(Qt::blue) << 8.59;
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }

    void contrastIsTheWcagRatio()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(Contrast(one, other) - ratio) < 0.01,
                 qPrintable(QString::number(Contrast(one, other))));
    }

    void splashCaptionsStandOut()
    {
        SilentSoundCues sounds;
        SplashScreen splash(sounds, m_assets, m_player);
        splash.load();
        CheckCaptions(splash);
    }

    // Every level chosen in turn: its blue face with its caption, and the pink ones beside it;
    // the frame on the selectors, the levels, the pictures and the page buttons.
    void chooserCaptionsAndFramesStandOut()
    {
        for (const QColor colour : {QColor(Qt::black), QColor(Qt::white), QColor(Qt::blue),
                                    QColor(128, 128, 128), QColor(Qt::red), QColor(Qt::yellow)}) {
            QImage picture(200, 150, QImage::Format_RGB32);
            picture.fill(colour);
            m_folder.savePicture(colour.name().mid(1) + u".png"_s, picture, "PNG");
        }
        GameSettings settings;
        SilentSoundCues sounds;
        ChooserScreen chooser(settings, sounds, m_assets, m_player);
        chooser.load();
        for (int level = 0; level < GameSettings::kLevelCount; ++level) {
            ClickCentre(chooser.levelButtons()(level));
            CheckCaptions(chooser);
            if (QTest::currentTestFailed())
                return;
        }
        int checked = 0;
        CheckFocusFrames(chooser, checked);
        // The two selectors, the five levels, the six pictures and the next page.
        QCOMPARE(checked, 14);
    }

    void winDialogCaptionsAndFramesStandOut()
    {
        SilentSoundCues sounds;
        WinDialog dialog(sounds, m_assets, m_player,
                         {12, std::chrono::milliseconds(7'400), 0, RecordKind::First, {}});
        dialog.load();
        CheckCaptions(dialog);
        int checked = 0;
        CheckFocusFrames(dialog, checked);
        QCOMPARE(checked, 2);
    }

private:
    const SessionLocale m_spanish{"es_ES.UTF-8"};
    ProgramFolder m_folder{ProgramFolder::Content::Shipped};
    const AssetPaths m_assets = m_folder.assets();
    const PlayerFiles m_player = m_folder.player();
};

QTEST_MAIN(LegibilityTest)
#include "LegibilityTest.moc"
