// The room each line shown on a control of a fixed size has there, and whether its text fits.
#include "LineRoom.h"

#include "media/LanguageFile.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

#include <stdexcept>

using namespace quilterama;

namespace {

struct Room
{
    LanguageLine line;
    double widthPixels;
    double points;
};

constexpr Room kRooms[] = {
    {LanguageLine::WinMessage, 401, 36}, // across the whole win dialog
    {LanguageLine::ColumnsLabel, 112, 14}, // up to where the column selector begins
    {LanguageLine::RowsLabel, 65, 14},
    {LanguageLine::Level1, 153, 14}, // the five difficulty buttons, inside their bevel
    {LanguageLine::Level2, 153, 14},
    {LanguageLine::Level3, 153, 14},
    {LanguageLine::Level4, 153, 14},
    {LanguageLine::Level5, 153, 14},
    {LanguageLine::EmptyBrowser, 481, 12}, // the player's folder on a line of its own
    {LanguageLine::RefusedFile, 481, 9}, // with room left for the file's name
    {LanguageLine::CopyFailed, 481, 9}, // the same place for every file refused or left out
    {LanguageLine::OneFileLeftOut, 481, 9},
    {LanguageLine::FilesLeftOut, 481, 9},
    {LanguageLine::NotFoundFile, 481, 9},
    {LanguageLine::NotRegularFile, 481, 9},
    {LanguageLine::UnreadableFile, 481, 9},
    {LanguageLine::TooLargeFile, 481, 9},
    {LanguageLine::HiddenFile, 481, 9},
    {LanguageLine::SettingsSetAside, 481, 9},
    {LanguageLine::SplashVersion, 217, 14}, // the splash's credit lines, top to bottom
    {LanguageLine::SplashCreditHeading, 297, 14},
    {LanguageLine::SplashAuthor, 353, 14},
    {LanguageLine::SplashAddress, 217, 14},
    {LanguageLine::SplashDate, 321, 14},
    {LanguageLine::KeptPictureGone, 481, 9}, // the chooser's line of files refused or left out
    {LanguageLine::KeptGameSetAside, 481, 9},
    {LanguageLine::CodePictureNotHere, 481, 9},
    {LanguageLine::LookingForCodePicture, 481, 9},
    {LanguageLine::CodeEmpty, 481, 9},
    {LanguageLine::CodeTooLong, 481, 9},
    {LanguageLine::CodeBadCharacter, 481, 9},
    {LanguageLine::CodeBadForm, 481, 9},
    {LanguageLine::CodeUnknownRule, 481, 9},
    {LanguageLine::CodeBadGrid, 481, 9},
    {LanguageLine::CodeBadLevel, 481, 9},
    {LanguageLine::CodeBadPicture, 481, 9},
    {LanguageLine::CodeBadSeed, 481, 9},
    {LanguageLine::CodeWrongCheck, 481, 9},
};

const Room *roomOf(LanguageLine line)
{
    for (const Room &room : kRooms) {
        if (room.line == line)
            return &room;
    }
    return nullptr;
}

QString said(const Room &room)
{
    return QStringLiteral("%1 px at %2 pt bold").arg(room.widthPixels).arg(room.points);
}

QString nameOf(LanguageLine line)
{
    return QLatin1String(LanguageLineRoles()[std::size_t(line)].name);
}

} // namespace

std::optional<QString> RoomOf(LanguageLine line)
{
    const Room *room = roomOf(line);
    return room ? std::optional(said(*room)) : std::nullopt;
}

QStringList LinesOverflowing(const QStringList &lines)
{
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    QStringList overflowing;
    for (const Room &room : kRooms) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPointSizeF(room.points);
        if (QFontInfo(font).family() != QLatin1String("Liberation Sans"))
            throw std::runtime_error("Liberation Sans is not installed; cannot measure the texts");
        const QString &line = lines.at(qsizetype(room.line));
        const QString text = line.section(QStringLiteral("%1"), 0, 0);
        const double width = QFontMetricsF(font, &screen).horizontalAdvance(text);
        if (width > room.widthPixels)
            overflowing << QStringLiteral("%1: \"%2\" is %3 px wide; its room is %4")
                               .arg(nameOf(room.line), line)
                               .arg(width, 0, 'f', 1)
                               .arg(said(room));
    }
    return overflowing;
}

QStringList RoomsUntold(const PoCatalog &catalog)
{
    QStringList untold;
    for (const PoEntry &entry : catalog.entries) {
        for (const LanguageLineRole &role : LanguageLineRoles()) {
            // A singular's room is told by the entry of its plural.
            const LanguageLine named = role.singularOf.value_or(role.line);
            const std::optional<QString> room = RoomOf(role.line);
            const QString told = QStringLiteral("Room: ") + room.value_or(QString());
            if (room && entry.context == LanguageLineRoles()[std::size_t(named)].name
                && !QString::fromStdString(entry.extractedComments).contains(told))
                untold << QStringLiteral("%1: the comment does not say \"%2\"")
                              .arg(QString::fromStdString(entry.context), told);
        }
    }
    return untold;
}
