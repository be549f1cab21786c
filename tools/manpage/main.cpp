// Writes the manual page from its template, with the KEYS section made from the table of actions.
#include "ManualKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

// Reads the template whole, has ManualPage fill it in and writes the result as UTF-8. Exit status
// 2 means a wrong argument count, 1 a failure to read, fill in or write, each with a message on
// stderr.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: quilterama_manual_page TEMPLATE PAGE\n", stderr);
        return 2;
    }
    QFile pageTemplate(arguments.at(1));
    if (!pageTemplate.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quilterama_manual_page: cannot read %s\n",
                     qPrintable(arguments.at(1)));
        return 1;
    }
    const QString page = ManualPage(QString::fromUtf8(pageTemplate.readAll()));
    if (page.isEmpty()) {
        std::fputs("quilterama_manual_page: the template has no line @QUILTERAMA_MAN_KEYS@\n",
                   stderr);
        return 1;
    }
    QSaveFile file(arguments.at(2));
    const QByteArray bytes = page.toUtf8();
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed or short
    // write leaves an existing page as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "quilterama_manual_page: cannot write %s\n",
                     qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
