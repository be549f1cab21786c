// The floor of the start-up benchmark: a Qt Widgets program that shows one empty window of the
// splash screen's size and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(435, 594);
    window.show();
    return app.exec();
}
