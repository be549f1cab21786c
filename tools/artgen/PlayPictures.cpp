// The pictures to play with, each drawn at its own size and saved in its own format.
#include "PlayPictures.h"

#include "OutputTree.h"
#include "pictures/Pictures.h"

#include <QString>

namespace {

struct PlayPicture
{
    const char *fileName;
    QSize size;
    QImage (*draw)(QSize);
};

// A mix of formats and shapes, as a player's own folder would have; the lake is photo-sized.
const PlayPicture pictures[] = {
    {"paisaje-del-lago.jpg", {4000, 3000}, paisajeDelLago},
    {"colcha-estrellas.bmp", {800, 800}, colchaEstrellas},
    {"ciudad-de-noche.gif", {1600, 900}, ciudadDeNoche},
    {"globos.jpg", {900, 1200}, globos},
    {"mosaico.gif", {1200, 900}, mosaico},
    {"faro.bmp", {600, 800}, faro},
    {"bodegon-de-frutas.jpg", {1200, 800}, bodegonDeFrutas},
    {"op-art.gif", {1000, 1000}, opArt},
    {"velero-al-atardecer.jpg", {1600, 900}, veleroAlAtardecer},
    {"pueblo-en-la-colina.bmp", {800, 600}, puebloEnLaColina},
    {"campo-de-flores.jpg", {1500, 1000}, campoDeFlores},
    {"colcha-cabana.gif", {900, 900}, colchaCabana},
};

} // namespace

void writePlayPictures(const OutputTree &out)
{
    for (const PlayPicture &picture : pictures)
        out.writeImage(QStringLiteral("assets/imagenes/") + QLatin1String(picture.fileName),
                       picture.draw(picture.size), 88);
}
