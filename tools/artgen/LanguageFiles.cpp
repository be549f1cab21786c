// The interface texts in Spanish (the game's default file) and in English (the file an English
// locale picks).
#include "LanguageFiles.h"

#include "OutputTree.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace {

// Where the lines on a control of a fixed size are shown: the width the control leaves for the
// text, and the size it is drawn at. The other lines join a longer line (the score line's), or
// are announced or listed where there is room.
struct LineRole
{
    int line; // from 1
    double widthPixels;
    double points;
};

constexpr LineRole roles[] = {
    {1, 401, 36}, // win message, across the whole dialog
    {2, 112, 14}, // column label, up to where the column selector begins
    {3, 65, 14}, // row label
    {4, 153, 14}, // the five difficulty buttons, inside their bevel
    {5, 153, 14}, // level 2
    {6, 153, 14}, // level 3
    {7, 153, 14}, // level 4
    {8, 153, 14}, // level 5
    {12, 481, 12}, // empty browser, the player's folder on a line of its own
    {13, 481, 9}, // refused file, with room left for the file's name
    {53, 481, 9}, // file that could not be copied, in the same place
    {54, 481, 9}, // the one file of the folders left out, in the same place
    {55, 481, 9}, // several files of the folders left out, in the same place
    {56, 481, 9}, // a file not found, in the same place
    {57, 481, 9}, // a file that is no regular file
    {58, 481, 9}, // a file that cannot be read
    {59, 481, 9}, // a file too large
    {60, 481, 9}, // a hidden file
    {61, 481, 9}, // the settings file set aside, in the same place
    {75, 217, 14}, // the splash's version line
    {76, 297, 14}, // the credit's heading
    {77, 353, 14}, // its name
    {78, 217, 14}, // its address
    {79, 321, 14}, // its date
};

// Lines 1 to 8 are captions of the designed controls; the later lines, in the order the game's
// reader documents, are the record and browser messages, then the names and descriptions a screen
// reader announces, then the key help, then the score line's forms for one, the copy failure,
// the files of the folders left out, one and several, the other reasons a file is refused and
// the settings file set aside, then the decimal sign and the records' lines, the tooltips and the
// splash screen's credits.
const QStringList spanish{
    QStringLiteral("¡Enhorabuena!"),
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
    QStringLiteral("No es una imagen: %1"),
    QStringLiteral("Mover la columna %1 hacia arriba"),
    QStringLiteral("Mover la columna %1 hacia abajo"),
    QStringLiteral("Mover la fila %1 a la izquierda"),
    QStringLiteral("Mover la fila %1 a la derecha"),
    QStringLiteral("Mezclar"),
    QStringLiteral("Mostrar bordes"),
    QStringLiteral("Cambiar imagen"),
    QStringLiteral("Salir"),
    QStringLiteral("Pieza %1"),
    QStringLiteral("Muestra la imagen completa"),
    QStringLiteral("Imagen completa"),
    QStringLiteral("Oculta la imagen completa"),
    QStringLiteral("Columnas: %1"),
    QStringLiteral("Cambia el número de columnas"),
    QStringLiteral("Filas: %1"),
    QStringLiteral("Cambia el número de filas"),
    QStringLiteral("Dificultad %1"),
    QStringLiteral("Mezcla el tablero con %1 movimientos"),
    QStringLiteral("Página anterior"),
    QStringLiteral("Página siguiente"),
    QStringLiteral("Empieza una partida con esta imagen"),
    QStringLiteral("Nueva partida"),
    QStringLiteral("Empezar"),
    QStringLiteral("Abre el selector de imágenes"),
    QStringLiteral("Teclas"),
    QStringLiteral("Flechas: mover el cursor"),
    QStringLiteral("Mayús+flechas: mover la fila o la columna del cursor"),
    QStringLiteral("Espacio o Intro: mostrar u ocultar la imagen completa"),
    QStringLiteral("Escape: ocultar la imagen completa"),
    QStringLiteral("Ctrl+Z: deshacer el último movimiento"),
    QStringLiteral("Ctrl+Mayús+Z o Ctrl+Y: rehacer"),
    QStringLiteral("Ctrl+N o F2: mezclar"),
    QStringLiteral("B: mostrar u ocultar los bordes"),
    QStringLiteral("Ctrl+O o Retroceso: cambiar de imagen"),
    QStringLiteral("Ctrl+Q: salir"),
    QStringLiteral("F1: esta lista de teclas"),
    QStringLiteral("H o clic derecho: mostrar el siguiente movimiento"),
    QStringLiteral("%1 movimiento en %2"),
    QStringLiteral("con %1 pista"),
    QStringLiteral("No se pudo copiar: %1"),
    QStringLiteral("Se dejó fuera, no es una imagen: %1"),
    QStringLiteral("%1 archivos dejados fuera, no son imágenes: %2, …"),
    QStringLiteral("No se encuentra: %1"),
    QStringLiteral("No es un archivo normal: %1"),
    QStringLiteral("No se puede leer: %1"),
    QStringLiteral("Demasiado grande: %1"),
    QStringLiteral("Archivo oculto, no se copia: %1"),
    QStringLiteral("No se pudo usar el archivo de ajustes; se guarda como %1"),
    QStringLiteral(","),
    QStringLiteral("¡Primer récord!"),
    QStringLiteral("¡Menos movimientos! Antes: %1"),
    QStringLiteral("¡Menos tiempo! Antes: %1"),
    QStringLiteral("¡Menos movimientos y menos tiempo! Antes: %1 y %2"),
    QStringLiteral("Mezclar el tablero (Ctrl+N o F2)"),
    QStringLiteral("Mostrar u ocultar los bordes de las piezas (B)"),
    QStringLiteral("Elegir otra imagen (Ctrl+O o Retroceso)"),
    QStringLiteral("Salir del juego (Ctrl+Q)"),
    QStringLiteral("Página anterior (Re Pág)"),
    QStringLiteral("Página siguiente (Av Pág)"),
    QStringLiteral("Más columnas: clic o Intro; menos: clic derecho, Mayús+clic o menos; 2 a 7:"
                   " ese número"),
    QStringLiteral("Más filas: clic o Intro; menos: clic derecho, Mayús+clic o menos"),
    QStringLiteral("Versión 2.0"),
    QStringLiteral("Creado por"),
    QStringLiteral("El equipo de Quilterama"),
    QStringLiteral("hola@example.org"),
    QStringLiteral("Diciembre de 2026"),
    QStringLiteral("F1, Escape o un clic cierran esta lista"),
};

const QStringList english{
    QStringLiteral("Well done!"),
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
    QStringLiteral("Not a picture: %1"),
    QStringLiteral("Shift column %1 up"),
    QStringLiteral("Shift column %1 down"),
    QStringLiteral("Shift row %1 left"),
    QStringLiteral("Shift row %1 right"),
    QStringLiteral("Shuffle"),
    QStringLiteral("Show borders"),
    QStringLiteral("Change picture"),
    QStringLiteral("Exit"),
    QStringLiteral("Tile %1"),
    QStringLiteral("Shows the whole picture"),
    QStringLiteral("Whole picture"),
    QStringLiteral("Hides the whole picture"),
    QStringLiteral("Columns: %1"),
    QStringLiteral("Changes the number of columns"),
    QStringLiteral("Rows: %1"),
    QStringLiteral("Changes the number of rows"),
    QStringLiteral("Difficulty %1"),
    QStringLiteral("Shuffles the board with %1 moves"),
    QStringLiteral("Previous page"),
    QStringLiteral("Next page"),
    QStringLiteral("Starts a game with this picture"),
    QStringLiteral("New game"),
    QStringLiteral("Start"),
    QStringLiteral("Opens the picture chooser"),
    QStringLiteral("Keys"),
    QStringLiteral("Arrow keys: move the cursor"),
    QStringLiteral("Shift+arrow keys: shift the cursor's row or column"),
    QStringLiteral("Space or Enter: show or hide the whole picture"),
    QStringLiteral("Escape: hide the whole picture"),
    QStringLiteral("Ctrl+Z: undo the last shift"),
    QStringLiteral("Ctrl+Shift+Z or Ctrl+Y: redo"),
    QStringLiteral("Ctrl+N or F2: shuffle"),
    QStringLiteral("B: show or hide the borders"),
    QStringLiteral("Ctrl+O or Backspace: change picture"),
    QStringLiteral("Ctrl+Q: exit"),
    QStringLiteral("F1: this list of keys"),
    QStringLiteral("H or right-click: show the next move"),
    QStringLiteral("%1 move in %2"),
    QStringLiteral("with %1 hint"),
    QStringLiteral("Could not copy: %1"),
    QStringLiteral("Left out, not a picture: %1"),
    QStringLiteral("%1 files left out, not pictures: %2, …"),
    QStringLiteral("Not found: %1"),
    QStringLiteral("Not a regular file: %1"),
    QStringLiteral("Cannot be read: %1"),
    QStringLiteral("Too large: %1"),
    QStringLiteral("Hidden file, not copied: %1"),
    QStringLiteral("The settings file could not be used; it is kept as %1"),
    QStringLiteral("."),
    QStringLiteral("First record!"),
    QStringLiteral("Fewest moves! Before: %1"),
    QStringLiteral("Shortest time! Before: %1"),
    QStringLiteral("Fewest moves and shortest time! Before: %1 and %2"),
    QStringLiteral("Shuffle the board (Ctrl+N or F2)"),
    QStringLiteral("Show or hide the tiles' borders (B)"),
    QStringLiteral("Choose another picture (Ctrl+O or Backspace)"),
    QStringLiteral("Exit the game (Ctrl+Q)"),
    QStringLiteral("Previous page (Page Up)"),
    QStringLiteral("Next page (Page Down)"),
    QStringLiteral("More columns: click or Enter; fewer: right-click, Shift+click or minus; 2 to 7:"
                   " that many"),
    QStringLiteral("More rows: click or Enter; fewer: right-click, Shift+click or minus"),
    QStringLiteral("Version 2.0"),
    QStringLiteral("Created by"),
    QStringLiteral("The Quilterama team"),
    QStringLiteral("hola@example.org"),
    QStringLiteral("December 2026"),
    QStringLiteral("F1, Escape or a click closes this list"),
};

void checkFits(const QStringList &lines)
{
    // Measured as on a 96 dpi screen, in the face the game uses for Arial.
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    for (const LineRole &role : roles) {
        const int i = role.line - 1;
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

// Each line of one language takes the same placeholders as its line in the other.
void checkSameLines(const QStringList &one, const QStringList &other)
{
    const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    const auto placeholders = [&placeholder](const QString &line) {
        QStringList found;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(line))
            found.append(match.captured());
        found.sort();
        return found;
    };
    if (one.size() != other.size())
        throw std::runtime_error("the two language files differ in their number of lines");
    for (qsizetype i = 0; i < one.size(); ++i) {
        if (placeholders(one.at(i)) != placeholders(other.at(i)))
            throw std::runtime_error("line " + std::to_string(i + 1)
                                     + " differs in its placeholders between the languages");
    }
}

void writeLanguageFiles(const OutputTree &out)
{
    checkSameLines(spanish, english);
    writeLanguage(out, QStringLiteral("assets/configuracion/idioma.txt"), spanish);
    writeLanguage(out, QStringLiteral("assets/configuracion/idioma.en.txt"), english);
}
