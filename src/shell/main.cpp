// Starts Quilterama.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quilterama"));
    window.resize(435, 594);
    window.show();
    return app.exec();
}
