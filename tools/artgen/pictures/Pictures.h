// One function per picture to play with; each draws the whole picture at the pixel size it is
// given.
#pragma once

#include <QImage>
#include <QSize>

QImage bodegonDeFrutas(QSize size);
QImage campoDeFlores(QSize size);
QImage ciudadDeNoche(QSize size);
QImage colchaCabana(QSize size);
QImage colchaEstrellas(QSize size);
QImage faro(QSize size);
QImage globos(QSize size);
QImage mosaico(QSize size);
QImage opArt(QSize size);
QImage paisajeDelLago(QSize size);
QImage puebloEnLaColina(QSize size);
QImage veleroAlAtardecer(QSize size);
