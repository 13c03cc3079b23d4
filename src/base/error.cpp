#include "base/error.h"

#include "base/core_texts.h"

namespace de120 {

const char* ErrorName(int number) {
    switch (number) {
    case kErrOutOfMemory:
        return QT_TRANSLATE_NOOP("Errors", "Out of memory: ");
    case kErrFileNotFound:
        return QT_TRANSLATE_NOOP("Errors", "File not found: ");
    case kErrDeviceIO:
        return QT_TRANSLATE_NOOP("Errors", "Device I/O error: ");
    case kErrDiskFull:
        return QT_TRANSLATE_NOOP("Errors", "Disk full: ");
    case kErrPastEndOfFile:
        return QT_TRANSLATE_NOOP("Errors", "Input past end of file: ");
    case kErrPermission:
        return QT_TRANSLATE_NOOP("Errors", "Permission denied: ");
    case kErrPathFileAccess:
        return QT_TRANSLATE_NOOP("Errors", "Path/File access error: ");
    case kErrPathNotFound:
        return QT_TRANSLATE_NOOP("Errors", "Path not found: ");
    default:
        return nullptr;
    }
}

bool Error::named() const {
    // A worded message has no path; a path error names its path (an empty one only when it has
    // nothing more to say).
    return ErrorName(number) && (!path.empty() || detail.empty());
}

std::string Error::description() const {
    const std::string rest = detail.empty() ? path : path.empty() ? detail : path + " " + detail;
    return named() ? ErrorName(number) + rest : rest;
}

} // namespace de120
