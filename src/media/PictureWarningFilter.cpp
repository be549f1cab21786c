// Keeps the picture decoders' complaints about broken files off the console while one is read.
#include "media/PictureWarningFilter.h"

#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <string_view>
#include <utility>

namespace quilterama {
namespace {

thread_local bool t_quiet = false;
std::atomic<QtMessageHandler> s_nextHandler{nullptr};

bool isImageIoCategory(const char *category)
{
    return category != nullptr && std::string_view(category).starts_with("qt.gui.imageio");
}

void dropImageIoMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_quiet && isImageIoCategory(context.category))
        return;
    if (const QtMessageHandler next = s_nextHandler.load())
        next(type, context, message);
}

// Installed once and never removed: swapping handlers around each read would race between threads.
void installFilter()
{
    static std::once_flag once;
    std::call_once(once, [] { s_nextHandler = qInstallMessageHandler(dropImageIoMessages); });
}

} // namespace

PictureWarningFilter::PictureWarningFilter()
    : m_wasQuiet(std::exchange(t_quiet, true))
{
    installFilter();
}

PictureWarningFilter::~PictureWarningFilter()
{
    t_quiet = m_wasQuiet;
}

} // namespace quilterama
