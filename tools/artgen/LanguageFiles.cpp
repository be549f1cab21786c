// The interface texts in Spanish (the game's default file) and in English (the file an English
// locale picks).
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

// Where each line is shown: the width its control leaves for the text, and the size it is drawn
// at. A width of 0 is a line whose place the generator does not check.
struct LineRole
{
    double widthPixels;
    double points;
};

constexpr std::array<LineRole, 13> roles{{
    {401, 36}, // win message, across the whole dialog
    {112, 14}, // column label, up to where the column selector begins
    {65, 14}, // row label
    {153, 14}, // the five difficulty buttons, inside their bevel
    {153, 14},
    {153, 14},
    {153, 14},
    {153, 14},
    {0, 0}, // moves and time of a won game
    {0, 0}, // hints used
    {0, 0}, // new record
    {481, 12}, // empty browser, the player's folder wrapped onto a line of its own
    {481, 9}, // refused file, with room left for the file's name
}};

const QStringList spanish{QStringLiteral("¡Enhorabuena!"),
                          QStringLiteral("Columnas"),
                          QStringLiteral("Filas"),
                          QStringLiteral("Muy fácil"),
                          QStringLiteral("Fácil"),
                          QStringLiteral("Normal"),
                          QStringLiteral("Difícil"),
                          QStringLiteral("Muy difícil"),
                          QStringLiteral("%1 movimientos en %2"),
                          QStringLiteral("con %1 pistas"),
                          QStringLiteral("¡Nuevo récord!"),
                          QStringLiteral("No hay imágenes. Pon tus imágenes en %1"),
                          QStringLiteral("No es una imagen: %1")};

const QStringList english{QStringLiteral("Well done!"),
                          QStringLiteral("Columns"),
                          QStringLiteral("Rows"),
                          QStringLiteral("Very easy"),
                          QStringLiteral("Easy"),
                          QStringLiteral("Medium"),
                          QStringLiteral("Hard"),
                          QStringLiteral("Very hard"),
                          QStringLiteral("%1 moves in %2"),
                          QStringLiteral("with %1 hints"),
                          QStringLiteral("New record!"),
                          QStringLiteral("No pictures. Put your pictures in %1"),
                          QStringLiteral("Not a picture: %1")};

void checkFits(const QStringList &lines)
{
    // Measured as on a 96 dpi screen, in the face the game uses for Arial.
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    for (int i = 0; i < lines.size(); ++i) {
        const LineRole &role = roles.at(static_cast<std::size_t>(i));
        if (role.widthPixels == 0)
            continue;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPointSizeF(role.points);
        if (QFontInfo(font).family() != QLatin1String("Liberation Sans"))
            throw std::runtime_error("Liberation Sans is not installed; cannot measure the texts");
        // What a line says before its placeholder: the folder or the names go after it.
        const QString text = lines[i].section(QStringLiteral("%1"), 0, 0);
        const double width = QFontMetricsF(font, &screen).horizontalAdvance(text);
        if (width > role.widthPixels)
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
    writeLanguage(out, QStringLiteral("assets/configuracion/idioma.en.txt"), english);
}
