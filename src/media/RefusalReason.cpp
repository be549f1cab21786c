// Why a file from outside was not taken, in words and as the language file's line.
#include "media/RefusalReason.h"

namespace quilterama {

// Each case returns by itself and there is no default, so a compiler that checks switches over
// enums can point here when a reason is added without its words.
QString ReasonInWords(RefusalReason reason)
{
    switch (reason) {
    case RefusalReason::NotFound:
        return QStringLiteral("not found");
    case RefusalReason::NotRegularFile:
        return QStringLiteral("not a regular file");
    case RefusalReason::Unreadable:
        return QStringLiteral("cannot be read");
    case RefusalReason::TooLarge:
        return QStringLiteral("too large");
    case RefusalReason::NotPicture:
        return QStringLiteral("not a picture");
    case RefusalReason::HiddenName:
        return QStringLiteral("a hidden file");
    }
    // Reached only by a value that is none of the enumerators; the caller then gets a null string.
    return {};
}

// Kept in step with ReasonInWords: a new reason needs a case in both.
LanguageLine LineOfReason(RefusalReason reason)
{
    switch (reason) {
    case RefusalReason::NotFound:
        return LanguageLine::NotFoundFile;
    case RefusalReason::NotRegularFile:
        return LanguageLine::NotRegularFile;
    case RefusalReason::Unreadable:
        return LanguageLine::UnreadableFile;
    case RefusalReason::TooLarge:
        return LanguageLine::TooLargeFile;
    case RefusalReason::NotPicture:
        // The same line as the fallback below the switch.
        return LanguageLine::RefusedFile;
    case RefusalReason::HiddenName:
        return LanguageLine::HiddenFile;
    }
    return LanguageLine::RefusedFile;
}

} // namespace quilterama
