// The interface texts in Spanish (the file the game reads) and in English (for players to copy over
// it).
#include "LanguageFiles.h"

#include "OutputTree.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <array>
#include <stdexcept>

namespace {

// Where each line is shown: the width its control leaves for the text, and the size it is drawn at.
struct LineRole
{
    double widthPixels;
    double points;
};

constexpr std::array<LineRole, 8> roles{{
    {401, 36}, // win message, across the whole dialog
    {112, 14}, // column label, up to where the column selector begins
    {65, 14}, // row label
    {153, 14}, // the five difficulty buttons, inside their bevel
    {153, 14},
    {153, 14},
    {153, 14},
    {153, 14},
}};

const QStringList spanish{QStringLiteral("¡Enhorabuena!"), QStringLiteral("Columnas"),
                          QStringLiteral("Filas"),         QStringLiteral("Muy fácil"),
                          QStringLiteral("Fácil"),         QStringLiteral("Normal"),
                          QStringLiteral("Difícil"),       QStringLiteral("Muy difícil")};

const QStringList english{QStringLiteral("Well done!"), QStringLiteral("Columns"),
                          QStringLiteral("Rows"),       QStringLiteral("Very easy"),
                          QStringLiteral("Easy"),       QStringLiteral("Medium"),
                          QStringLiteral("Hard"),       QStringLiteral("Very hard")};

void checkFits(const QStringList &lines)
{
    // Measured as on a 96 dpi screen, in the face the game uses for Arial.
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    for (int i = 0; i < lines.size(); ++i) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPointSizeF(roles[static_cast<std::size_t>(i)].points);
        if (QFontInfo(font).family() != QLatin1String("Liberation Sans"))
            throw std::runtime_error("Liberation Sans is not installed; cannot measure the texts");
        const double width = QFontMetricsF(font, &screen).horizontalAdvance(lines[i]);
        if (width > roles[static_cast<std::size_t>(i)].widthPixels)
            throw std::runtime_error("\"" + lines[i].toStdString() + "\" is "
                                     + std::to_string(width) + " px wide, more than its control");
    }
}

void writeLanguage(const OutputTree &out, const QString &path, const QStringList &lines)
{
    checkFits(lines);
    out.writeBytes(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

void writeLanguageFiles(const OutputTree &out)
{
    writeLanguage(out, QStringLiteral("assets/configuracion/idioma.txt"), spanish);
    writeLanguage(out, QStringLiteral("assets/configuracion/idioma-english.txt"), english);
}
