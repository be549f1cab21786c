// Ending the program.
#include "toolkit/Program.h"

#include <QApplication>
#include <QWidget>

namespace quilterama {
namespace {

// Ending goes through one stored handler. While it is empty, the top-level windows are hidden and
// the event loop is told to exit with code 0.
std::function<void()> &endHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void EndProgram()
{
    if (endHandler()) {
        endHandler()();
        return;
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void setEndProgramHandler(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}

} // namespace quilterama
